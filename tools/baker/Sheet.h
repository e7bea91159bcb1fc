#pragma once

#include "Job.h"

#include <pugixml.hpp>
#include <set>

namespace baker {

/// In the sheet's units, y down. The picture's pivot is the origin.
struct Box {
    double x, y, width, height;
};

struct Symbol {
    std::string id;
    std::string name;
    Box box;
    /// How much larger than its size in canvas units it is shown at most.
    double sharpness;
    /// Its art runs off its edges on purpose.
    bool bleeds;
};

/// An SVG sheet together with the palette and whatever it includes.
class Sheet {
public:
    explicit Sheet(Job& job);

    /// The sheet's own symbols; those of included sheets can be used but are not baked again.
    const std::vector<Symbol>& symbols() const { return symbols_; }
    /// A whole SVG document that shows one symbol through `box`.
    std::string isolate(const Symbol& symbol, const Box& box) const;

private:
    void include(const fs::path& file, bool isOwn);
    Symbol describe(pugi::xml_node element) const;
    void checkReferences() const;

    Job& job_;
    pugi::xml_document definitions_;
    std::set<fs::path> included_;
    std::vector<Symbol> symbols_;
};

} // namespace baker
