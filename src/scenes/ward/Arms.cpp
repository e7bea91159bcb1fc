#include "scenes/ward/Arms.h"

#include "scenes/pieces/Cast.h"

namespace scenes {
namespace {

/// The baby sits for his injection with his own plump arm and hand, drawn to the same pivots as everyone else's.
/// He never lies his arm out for a blood sample.
constexpr int kBaby = 1;

std::string sheetName(int patient) {
    const std::string& art = scenes::patient(patient).art;
    return "people/arms/" + art.substr(art.rfind('/') + 1);
}

std::string ownName(int patient) { return patient == kBaby ? sheetName(patient) + "_baby" : sheetName(patient); }

} // namespace

std::string armArt(int patient) { return sheetName(patient) + "_arm"; }

std::string seatedArmArt(int patient) { return ownName(patient) + "_arm_seated"; }

std::string handFrame(int patient, int frame) { return fmt::format("{}_hand_{}", ownName(patient), frame); }

} // namespace scenes
