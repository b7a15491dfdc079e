#pragma once

#include "core/Singleton.hpp"
#include "engine/assets/Assets.hpp"

#include <map>
#include <string>
#include <string_view>

namespace solvarin {

struct AudioClip;
class AudioSource;

/// The music and the one effect voice, at the player's volumes. Every scene with sound carries an `<AudioManager/>`:
/// the first becomes `Instance()` and survives scene loads, and any other stays silent.
class AudioManager final : public StaticInstance<AudioManager> {
public:
    /// Starts the music unless it is playing or switched off. There is one track, whatever the map.
    void PlayBgMusic(int track = 0);
    void StopAllMusic();

    /// The settings screen's sliders: stores the volume, and switches off at 0.
    void SetupVolumeMusic(float ivolume);
    void SetupVolumeSound(float ivolume);

    void OnOffMusic(bool isOn);
    void OnOffSound(bool isOn) { SoundIsOn = isOn; }

    void StopAllEfx();
    void StopAll();

    /// Plays on the effect source, in place of what it was playing, and returns it. Null for no clip.
    AudioSource* Play1Time(const Asset<AudioClip>& clip, int spatialBlend);

    void PlayClickUI();
    /// A purchase paid with guild contribution.
    void PlayMuaDoCongHien();
    void PlayEfxSkill(std::string_view idSkill);
    /// An item is picked up.
    void PlayNhatDo();
    void PlayDead();

    /// An attack or step sound from the bundles, looked for once; null when there is none.
    const Asset<AudioClip>& GetSoundFx(std::string_view nameAudio);

    AudioSource& GetLastAudioEfx() const { return *_efx; }

    bool MusicIsOn = false;
    bool SoundIsOn = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    using ClipsByName = std::map<std::string, Asset<AudioClip>, std::less<>>;

    LastingRef<AudioSource> _bgMusic;
    LastingRef<AudioSource> _efx;
    float _volumeEfx = 1;
    ClipsByName _soundFxSkill;
    ClipsByName _dicSkill;
};

} // namespace solvarin
