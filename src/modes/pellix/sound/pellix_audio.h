/*
 * Lists the mode's music and sounds, and binds the shell's audio templates to these two enums. The
 * service and the facades therefore agree on their types, and passing a different enum does not
 * compile.
 */
#pragma once

#include "shell/sound/audio_service.h"
#include "shell/sound/sound.h"
#include "shell/sound/state_audio_player.h"

namespace tarvelo::pellix {

enum class PellixMusicType { Ambience, MainTheme };

enum class PellixSoundType {
    RifleStart,
    PistolStart,
    BulletRicochet,
    PlayerWin,
    PlayerLose,
    BoxCrash,
    BarrelExp,
    DynamiteBoxExp,
    DynamiteCrateExp,
    FireworksExp,
    StoneShot,
    StoneFall,
    StoneSpin,
    WheelShot,
    WheelRoll,
    WheelCollide,
    EnemyShot,
    EnemyDeath,
    EnemySmallLaugh,
    EnemySmallClaws,
    EnemyItch,
    EnemyLargeWave,
    EnemyMidFear,
    EnemySmallFear,
    EnemyLargeFear,
    EnemyMidScream,
    Shot,
    BulletReflection,
};

// This is a class and not an alias, so headers such as `game_components.h` can forward-declare it
// by name. Turning it into an alias would conflict with those declarations.
class PellixAudioService : public shell::AudioService<PellixSoundType, PellixMusicType> {};
class PellixSound : public shell::Sound<PellixSoundType> {};
class PellixMusic : public shell::Music<PellixMusicType> {};
class PellixStateAudioPlayer : public shell::StateAudioPlayer<PellixSoundType, PellixMusicType> {};
class PellixAudioAnimationLinker : public shell::AudioAnimationLinker<PellixSoundType, PellixMusicType> {};

using PellixAudioFacadeBase = shell::AudioFacadeBase<PellixSoundType, PellixMusicType>;

}  // namespace tarvelo::pellix
