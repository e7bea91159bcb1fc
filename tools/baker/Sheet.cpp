/*
 * Gathers a sheet, the palette and all they include into one document of definitions, from which
 * any symbol can be drawn alone. The constructor does all the reading: it copies the elements in,
 * describes the sheet's own symbols, and only then checks the references, as one file may refer to
 * another. After that, isolate wraps the same definitions around one symbol at a time.
 */
#include "Sheet.h"

#include <fmt/core.h>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

/// The id that an attribute refers to, if it refers to one.
std::string referenceIn(pugi::xml_attribute attribute) {
    // For "url(#glow)" the name starts 5 characters in and ends before the bracket: "glow".
    const std::string value = attribute.value();
    if (std::string_view(attribute.name()) == "href" && value.starts_with('#')) return value.substr(1);
    const auto start = value.find("url(#");
    return start == std::string::npos ? "" : value.substr(start + 5, value.find(')', start) - start - 5);
}

// The ancestor axis counts outwards, so last() picks the outermost element with an id, such as the
// symbol around a nested path.
std::string ownerOf(pugi::xml_node element) {
    return element.select_node("ancestor-or-self::*[@id][last()]").node().attribute("id").value();
}

} // namespace

Sheet::Sheet(Job& job) : job_(job) {
    include(job.assets / "art/_palette.svg", false);
    include(job.assets / job.source, true);
    checkReferences();
    if (symbols_.empty()) throw std::runtime_error("it has no <symbol>");
}

void Sheet::include(const fs::path& file, bool isOwn) {
    // A file reached by several routes, or including itself, is copied once; twice, its ids would
    // clash.
    if (!included_.insert(fs::weakly_canonical(file)).second) return;
    job_.inputs.push_back(fs::weakly_canonical(file));
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str()); !parsed)
        throw std::runtime_error(fmt::format("{}: {} at byte {}", file.string(), parsed.description(), parsed.offset));

    for (const pugi::xml_node element : document.child("svg").children()) {
        const std::string_view kind = element.name();
        if (kind == "xi:include") {
            include(file.parent_path() / element.attribute("href").value(), false);
            continue;
        }
        // Only the copy is altered below; describe still finds the viewBox on the original.
        pugi::xml_node copy = definitions_.append_copy(element);
        if (kind != "symbol") continue;
        if (isOwn) symbols_.push_back(describe(element));
        // As a plain group, <use> puts its pivot at the origin and doesn't scale it.
        copy.set_name("g");
        copy.remove_attribute("viewBox");
    }
}

// The viewBox must be four numbers parted by spaces; commas make it throw. For data-bleed, empty()
// asks whether the attribute is absent, so data-bleed="" counts as set.
Symbol Sheet::describe(pugi::xml_node element) const {
    const std::string id = element.attribute("id").value();
    Box box{};
    std::istringstream viewBox(element.attribute("viewBox").value());
    if (id.empty() || !(viewBox >> box.x >> box.y >> box.width >> box.height) || box.width <= 0 || box.height <= 0)
        throw std::runtime_error(fmt::format("symbol '{}' needs an id and a viewBox", id));
    return {id, element.attribute("data-name").as_string((job_.prefix() + "/" + id).c_str()), box,
            element.attribute("data-sharpness").as_double(1), !element.attribute("data-bleed").empty()};
}

void Sheet::checkReferences() const {
    // All ids are collected before any reference is looked up, as a definition may follow its use.
    std::set<std::string> ids;
    for (const auto& found : definitions_.select_nodes("//@id"))
        if (!ids.insert(found.attribute().value()).second)
            throw std::runtime_error(fmt::format("the id '{}' is defined twice", found.attribute().value()));
    for (const auto& found : definitions_.select_nodes("//@*"))
        if (const std::string id = referenceIn(found.attribute()); !id.empty() && !ids.contains(id))
            throw std::runtime_error(
                fmt::format("symbol '{}' uses '#{}', which is not defined", ownerOf(found.parent()), id));
}

std::string Sheet::isolate(const Symbol& symbol, const Box& box) const {
    std::ostringstream svg;
    // The caller rounds the size up to whole pixels, so the two axes may scale slightly
    // differently; "none" lets the box fill the picture exactly.
    svg << fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>)", box.x,
        box.y, box.width, box.height);
    definitions_.print(svg, "", pugi::format_raw);
    svg << fmt::format(R"(</defs><use href="#{}"/></svg>)", symbol.id);
    return svg.str();
}

} // namespace baker
