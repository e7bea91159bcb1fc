#pragma once

#include <array>
#include <string>

namespace game {

/// What each position of the level list starts: 1 to 5 a ward patient, 6 to 8 a blood-draw patient, and 9 to 16 the
/// operation whose scene has that build index less kSurgerySceneOffset.
inline constexpr std::array kLevelTable{4, 3, 9, 10, 11, 1, 12, 2, 13, 5, 14, 15, 16, 6, 7, 8};
inline constexpr int kLevelCount = kLevelTable.size();
inline constexpr int kLastPosition = kLevelCount - 1;
inline constexpr int kWardPatients = 5;
inline constexpr int kFirstSurgeryValue = 9;
inline constexpr int kSurgerySceneOffset = 7;

/// These two read a stored value that is out of range as the nearest valid one.
int levelPosition();
int unlockedCount();

/// Finishing the highest unlocked entry unlocks the next. Applying it twice for one level does no harm.
void applyUnlockRule();

/// Tells analytics that the chosen patient's level has reached `stage`: "Started" or "Completed".
void reportPatientLevel(const std::string& stage);
/// The same for an operation of the surgery half, which counts as its own first level: "Started", "Completed" or
/// "Next".
void reportOperationLevel(const std::string& stage);

} // namespace game
