// Parts that scripts reach by their place among a node's children, and the check that a scene has them as it loads.

#include "fixtures/Fixtures.h"

namespace support {
namespace {

// A part is a child number together with the endings that the child's name may have. 'KnifeInHand'
// as child 0 fits this one, and 'Hint' or 'CutRing' as child 1 fits the next.
constexpr Part kInHand{"in hand", 0, {"InHand"}};
constexpr Part kHint{"hint", 1, {"Hint", "Ring"}};

/// A tool that will reach its picture in the hand, and the hint of a target the scene gives it.
class PartsProbe : public Script {
public:
    Ref<Node> target;

private:
    // The hand is checked before the target, so the cases that want a failure from the target must
    // give the tool its picture first.
    void checkParts() const override {
        node().part(kInHand);
        if (target) target->part(kHint);
    }
};

class Parts : public BareWorld {
protected:
    /// A tool and a target, as the scene data that `build` changes makes them.
    std::string loadFailure(const std::function<void(Node& tool, Node& target)>& build) {
        // The result is the text of the error that stopped the load, or an empty string if the
        // scene loaded.
        try {
            load([&](Node& root) {
                Node& tool = root.addChild("Knife");
                Node& target = root.addChild("KnifeCollider");
                // The target is set while it still has no children. The check sees those that
                // build() adds, because it runs only once the whole scene has been made.
                tool.add<PartsProbe>().target = target;
                build(tool, target);
            });
        } catch (const SceneError& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(Parts, AScriptFindsItsPartsByPlaceAndName) {
    Node* inHand = nullptr;
    load([&](Node& root) {
        Node& tool = root.addChild("Knife");
        // The given prefix goes before the part's ending, which makes 'KnifeInHand'.
        inHand = &tool.addPart(kInHand, tool.name());
        Node& target = root.addChild("KnifeCollider");
        target.addChild("CutMark");
        // The hint is child number 1, so the cut mark has to be there before it.
        target.addPart(kHint);
        tool.add<PartsProbe>().target = target;
    });
    ASSERT_NE(inHand, nullptr);
    EXPECT_EQ(inHand->name(), "KnifeInHand");
    EXPECT_EQ(&inHand->parent()->part(kInHand), inHand);
    // Where part() throws for a missing child, this gives null.
    EXPECT_EQ(inHand->optionalPart(kHint), nullptr) << "a part that a node leaves out";
}

TEST_F(Parts, ASceneThatLacksAPartOrHasItElsewhereFailsAsItLoadsNamingSceneNodeAndPart) {
    struct Case {
        const char* what;
        std::function<void(Node&, Node&)> build;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases{
        {"no picture in the hand",
         [](Node&, Node& target) {
             target.addChild("CutMark");
             target.addChild("Hint");
         },
         {"scene 'Test'", "Knife", "no part 'in hand' (child number 0, named …InHand)"}},
        {"the hint first, where the cut mark belongs",
         [](Node& tool, Node& target) {
             tool.addChild("KnifeInHand");
             target.addChild("Hint");
             target.addChild("CutMark");
         },
         {"scene 'Test'", "KnifeCollider",
          "'CutMark' where its part 'hint' (child number 1, named …Hint or …Ring) belongs"}},
        {"a target without its hint",
         [](Node& tool, Node& target) {
             tool.addChild("KnifeInHand");
             target.addChild("CutMark");
         },
         {"KnifeCollider", "no part 'hint'"}},
    };
    for (const Case& one : cases) {
        const std::string failure = loadFailure(one.build);
        // Each fragment is looked for on its own, so the wording between them may change without
        // breaking the test.
        for (const std::string& part : one.told)
            EXPECT_NE(failure.find(part), std::string::npos) << one.what << ": " << failure;
    }
    EXPECT_EQ(loadFailure([](Node& tool, Node& target) {
                  tool.addChild("KnifeInHand");
                  target.addChild("CutMark");
                  target.addChild("Hint");
              }),
              "")
        << "the same scene with every part in place";
    EXPECT_EQ(loadFailure([](Node& tool, Node& target) {
                  tool.addChild("KnifeInHand");
                  target.addChild("CutMark");
                  // The second ending of the hint, 'Ring', is what makes this name fit.
                  target.addChild("CutRing");
              }),
              "")
        << "a hint that a scene names after its picture";
}

TEST_F(Parts, AddingAPartOutOfItsPlaceFailsAtOnce) {
    EXPECT_THROW(load([](Node& root) {
                     Node& target = root.addChild("KnifeCollider");
                     // The target has no children yet, so the hint would become child 0 instead of
                     // 1. No script here checks parts, so the error can only come from this call.
                     target.addPart(kHint);
                 }),
                 SceneError);
}

} // namespace
} // namespace support
