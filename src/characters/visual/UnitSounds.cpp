/*
 * Plays a named effect once on the given source, at the global sound volume, and stays silent
 * without an audio manager or a clip.
 */
#include "characters/visual/UnitSounds.hpp"

#include "core/SettingManager.hpp"
#include "core/sound/AudioManager.hpp"
#include "engine/sound/AudioSource.hpp"

namespace solvarin {

void PlaySound(AudioSource& source, std::string_view name, float pitch) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) {
        return;
    }
    if (const Asset<AudioClip>& clip = audio->GetSoundFx(name)) {
        source.SetPitch(pitch);
        source.PlayOneShot(clip, Service<SettingManager>().GlobalSoundVolume);
    }
}

} // namespace solvarin
