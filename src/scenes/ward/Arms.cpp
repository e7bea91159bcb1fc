#include "scenes/ward/Arms.h"

#include "scenes/pieces/Cast.h"

namespace scenes {
namespace {

std::string sheetName(int patient) {
    const std::string& art = scenes::patient(patient).art;
    return "people/arms/" + art.substr(art.rfind('/') + 1);
}

} // namespace

std::string armArt(int patient) { return sheetName(patient) + "_arm"; }

std::string seatedArmArt(int patient) { return armArt(patient) + "_seated"; }

std::string handFrame(int patient, int frame) { return fmt::format("{}_hand_{}", sheetName(patient), frame); }

} // namespace scenes
