/*
 * Lists the three switches as members of a record, each under the name of its field.
 */
#include "shell/progress/settings_data.h"

#include "engine/storage/records.h"

namespace tarvelo::shell {

using namespace engine;

void SettingsData::ListMembers(RecordMembers& members) {
    members.Add("IsMusic", IsMusic);
    members.Add("IsSound", IsSound);
    members.Add("IsVibration", IsVibration);
}

}  // namespace tarvelo::shell
