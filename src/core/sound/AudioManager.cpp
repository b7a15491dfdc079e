/*
 * Plays sound through two sources made in OnCreate: a looping one for music and a single one for
 * effects, so a new effect cuts off the last. SettingManager holds the stored volumes; OnCreate
 * copies them to the sources, OnStart derives the on/off flags from them, and the volume setters
 * write them back. The effect methods end in Play1Time, apart from GetSoundFx, which just hands
 * out a clip.
 */
#include "core/sound/AudioManager.hpp"

#include "core/SettingManager.hpp"
#include "engine/sound/AudioSource.hpp"
#include "engine/widgets/UiSystem.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

/// Names come from skill ids, many of which have no sound: an absent clip is remembered, and is no fault.
const Asset<AudioClip>& FindClip(std::map<std::string, Asset<AudioClip>, std::less<>>& clips, std::string_view name,
                                 fmt::format_string<std::string_view&> path) {
    auto found = clips.find(name);
    if (found == clips.end()) {
        found = clips.emplace(name, Assets::TryLoad<AudioClip>(fmt::format(path, name))).first;
    }
    // The reference stays valid while more names are added, since inserting into a std::map does
    // not move its elements.
    return found->second;
}

} // namespace

void AudioManager::OnCreate() {
    if (!IsTaken()) {
        StaticInstance::OnCreate();
        GetNode().KeepAcrossScenes();
    }
    // A further copy gets its own sources too, so that calls made on it still have something to
    // act on.
    _bgMusic = Node::Create("BgMusic", &GetNode()).AddComponent<AudioSource>();
    _bgMusic->SetClip(Assets::Load<AudioClip>("Audio/Music/Theme"));
    _bgMusic->SetLoop(true);
    _efx = Node::Create("Efx", &GetNode()).AddComponent<AudioSource>();

    auto& setting = Service<SettingManager>();
    setting.LoadSeting();
    _bgMusic->SetVolume(setting.MusicVolume);
    _volumeEfx = setting.GlobalSoundVolume;
}

void AudioManager::OnStart() {
    const auto& setting = Service<SettingManager>();
    SoundIsOn = setting.GlobalSoundVolume > 0;
    MusicIsOn = setting.MusicVolume > 0;
    // One subscriber is enough: a second would play the click twice for each tap.
    if (IsInstance()) {
        Service<UiSystem>().Tapped.Add(this, &AudioManager::PlayClickUI);
        PlayBgMusic();
    }
}

void AudioManager::PlayBgMusic(int /*track*/) {
    if (MusicIsOn && !_bgMusic->IsPlaying()) {
        _bgMusic->SetVolume(Service<SettingManager>().MusicVolume);
        _bgMusic->Play();
    }
}

void AudioManager::StopAllMusic() {
    _bgMusic->Stop();
}

void AudioManager::SetupVolumeMusic(float ivolume) {
    auto& setting = Service<SettingManager>();
    setting.MusicVolume = ivolume;
    setting.SaveSetting();
    _bgMusic->SetVolume(ivolume);
    OnOffMusic(ivolume > 0);
}

void AudioManager::SetupVolumeSound(float ivolume) {
    auto& setting = Service<SettingManager>();
    setting.GlobalSoundVolume = ivolume;
    setting.SaveSetting();
    SoundIsOn = ivolume > 0;
    // At 0 the last audible level is kept. After 0.6 and then 0, the setting holds 0 but
    // `_volumeEfx` is still 0.6, which is what OnOffSound(true) brings back.
    if (SoundIsOn) {
        _volumeEfx = ivolume;
    } else {
        StopAllEfx();
    }
}

void AudioManager::OnOffMusic(bool isOn) {
    // The flag has to change first, because PlayBgMusic does nothing while it is false.
    MusicIsOn = isOn;
    if (isOn) {
        PlayClickUI();
        PlayBgMusic();
    } else {
        StopAllMusic();
    }
}

void AudioManager::StopAllEfx() {
    _efx->Stop();
}

void AudioManager::StopAll() {
    StopAllMusic();
    StopAllEfx();
}

AudioSource* AudioManager::Play1Time(const Asset<AudioClip>& clip, int spatialBlend) {
    // A missing clip leaves the current effect playing.
    if (!clip) {
        return nullptr;
    }
    _efx->SetClip(clip);
    _efx->SetSpatialBlend(static_cast<float>(spatialBlend));
    _efx->SetLoop(false);
    _efx->SetVolume(_volumeEfx);
    // With sound off the source is still set up and returned, so a non-null result does not mean
    // that anything is heard.
    if (SoundIsOn) {
        _efx->Play();
    }
    return _efx.Get();
}

void AudioManager::PlayClickUI() {
    Play1Time(Assets::Load<AudioClip>("Audio/UI/Click"), 0);
}

void AudioManager::PlayMuaDoCongHien() {
    Play1Time(Assets::Load<AudioClip>("Audio/UI/Purchase"), 0);
}

void AudioManager::PlayEfxSkill(std::string_view idSkill) {
    _bgMusic->SetLoop(true);
    // The lookup runs even with sound off, so the clip is already cached when sound comes back.
    const Asset<AudioClip>& clip = FindClip(_dicSkill, idSkill, "Audio/Hero/{}");
    if (SoundIsOn) {
        Play1Time(clip, 1);
    }
}

void AudioManager::PlayNhatDo() {
    Play1Time(Assets::Load<AudioClip>("Audio/FXs/ItemCollected"), 0);
}

void AudioManager::PlayDead() {
    Play1Time(Assets::Load<AudioClip>("Audio/Characters/dead"), 0);
}

const Asset<AudioClip>& AudioManager::GetSoundFx(std::string_view nameAudio) {
    // Has its own map because the same name leads to a different path for skills.
    return FindClip(_soundFxSkill, nameAudio, "Assets/AssetBundles/Resource/Sounds/fxatk/{}.mp3");
}

} // namespace solvarin
