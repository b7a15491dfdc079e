/*
 * Renders a sound described in XML as a mono 16-bit WAV file, returned as a string of bytes. The
 * root's `length` fixes the size of one buffer of samples, and its children are then worked
 * through in document order: tones and notes are added to the buffer, and an echo repeats what is
 * in it by then. Master scales the result and ToWav writes it out, so layers may exceed the range
 * of -1 to 1 while they are mixed. If the root has `loop`, whatever runs past the end wraps round
 * to the beginning.
 */
#include "tools/pack/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <random>

namespace solvarin::pack {
namespace {

constexpr int SampleRate = 44100;
constexpr double Turn = 2 * std::numbers::pi;
// ToSamples caps every time at this, which bounds the buffer to 5,292,000 samples.
constexpr double MaxSeconds = 120;
/// Every voice fades in and out over at least this long, or it would click.
constexpr double ClickGuard = 0.004;

// The order must match Names in ReadWave, which casts a position in that list to a Wave.
enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// A frequency that moves evenly, as the ear hears it, from one value to another.
struct Glide {
    // In hertz. A `from` of 0 means that there is no glide, which is how a filter is switched off;
    // At must not be called then, as it divides by `from`.
    double from = 0;
    double to = 0;

    explicit operator bool() const { return from > 0; }
    // Equal steps of progress multiply by equal factors: from 200 to 800, the middle is 400 and
    // not 500.
    double At(double progress) const { return from * std::pow(to / from, progress); }
};

/// One oscillator through an envelope and two filters.
struct Voice {
    Wave wave = Wave::Sine;
    double start = 0;
    // In seconds, without the release, which follows it.
    double length = 0;
    Glide pitch;
    Glide lowpass;
    Glide highpass;
    double gain = 1;
    // Level divides by attack and release, so neither may stay 0; ReadVoice raises both to
    // ClickGuard.
    double attack = 0;
    /// The time in which the level falls to 37 %; 0 holds it.
    double decay = 0;
    double release = 0;
    // The rate is in hertz and the depth is a share of the pitch: 0.01 sways 440 Hz between 435.6
    // and 444.4.
    double vibratoRate = 0;
    double vibratoDepth = 0;

    double Level(double time) const {
        const double rise = std::min(time / attack, 1.0);
        // Stays 1 up to `length`, then sinks to 0 over the release. Being squared below, it leaves
        // a quarter of the level halfway through.
        const double fall = std::clamp((length + release - time) / release, 0.0, 1.0);
        return gain * rise * fall * fall * (decay > 0 ? std::exp(-time / decay) : 1.0);
    }
};

/// Two one-pole stages: 12 dB an octave.
class Lowpass {
public:
    // Must be called once per sample, in order, and with a separate object for each signal,
    // because the stages remember the previous output. The share lies between 0 and 1 for any
    // positive cutoff, so a stage moves towards its input without overshooting.
    double Filter(double input, double cutoff) {
        const double share = 1 - std::exp(-Turn * cutoff / SampleRate);
        _first += share * (input - _first);
        _second += share * (_first - _second);
        return _second;
    }

private:
    double _first = 0;
    double _second = 0;
};

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::clamp(seconds, 0.0, MaxSeconds) * SampleRate));
}

/// Scientific pitch notation: "A4" is 440 Hz; "F#3" and "Bb2" are understood.
std::optional<double> NoteFrequency(std::string_view note) {
    // A letter's position is its semitone above C: D is at 2, A at 9. The dots hold the places of
    // the black keys, and are refused as letters below.
    constexpr std::string_view Semitones = "C.D.EF.G.A.B";
    constexpr int SemitoneOfA4 = 4 * 12 + 9;
    const std::size_t letter = note.size() >= 2 && note[0] != '.' ? Semitones.find(note[0]) : std::string_view::npos;
    if (letter == std::string_view::npos || note.back() < '0' || note.back() > '8') {
        return std::nullopt;
    }
    const std::string_view sign = note.substr(1, note.size() - 2);
    if (!sign.empty() && sign != "#" && sign != "b") {
        return std::nullopt;
    }
    // "F#3" gives 3 * 12 + 5 + 1 = 42, which is 15 below A4 at 57, and so 440 * 2^(-15/12), about
    // 185 Hz.
    const int semitone = (note.back() - '0') * 12 + static_cast<int>(letter) + (sign == "#") - (sign == "b");
    return 440 * std::exp2((semitone - SemitoneOfA4) / 12.0);
}

// Writes the lowest byte first, as WAV wants it: 44100 in 4 bytes is 44 AC 00 00.
void AppendNumber(std::string& bytes, std::size_t value, int size) {
    for (int byte = 0; byte < size; ++byte) {
        bytes += static_cast<char>(value >> (8 * byte));
    }
}

class Synthesiser {
public:
    explicit Synthesiser(const XmlSource& source)
        : _source(source),
          _loops(source.Root().attribute("loop").as_bool()),
          _samples(ToSamples(source.Number(source.Root(), "length", 0))) {}

    std::string Run() {
        if (_samples.empty()) {
            _source.Fail(_source.Root(), "a sound needs a length");
        }
        // Order counts: an `Echo` repeats the layers above it and leaves those below it dry.
        for (const pugi::xml_node layer : _source.Root().children()) {
            const std::string_view name = layer.name();
            if (name == "Tone") {
                Play(ReadVoice(layer));
            } else if (name == "Notes") {
                PlayNotes(layer);
            } else if (name == "Echo") {
                AddEcho(layer);
            } else {
                _source.Fail(layer, "expected <Tone>, <Notes> or <Echo>");
            }
        }
        Master();
        return ToWav();
    }

private:
    Wave ReadWave(pugi::xml_node layer) const {
        constexpr std::array<std::string_view, 6> Names{"sine", "triangle", "square", "saw", "bell", "noise"};
        const auto found = std::ranges::find(Names, layer.attribute("wave").as_string("sine"));
        if (found == Names.end()) {
            _source.Fail(layer, fmt::format("the wave should be one of: {}", fmt::join(Names, ", ")));
        }
        return static_cast<Wave>(found - Names.begin());
    }

    Glide ReadGlide(pugi::xml_node layer, const char* name, double fallback) const {
        const std::vector<double> values = _source.Numbers(layer, name, {1, 2});
        if (std::ranges::any_of(values, [](double value) { return value <= 0; })) {
            _source.Fail(layer, fmt::format("{} must be positive", name));
        }
        // A single number is both front and back, and so a steady glide. The fallback is not
        // checked, which lets the filters pass 0 for "off".
        return values.empty() ? Glide{fallback, fallback} : Glide{values.front(), values.back()};
    }

    Voice ReadVoice(pugi::xml_node layer) const {
        const std::vector<double> vibrato = _source.Numbers(layer, "vibrato", {2});
        const double start = _source.Number(layer, "at", 0);
        // A voice without a length lasts to the end of the sound: in one of 2 seconds, a voice at
        // 0.5 gets 1.5.
        const double remaining = static_cast<double>(_samples.size()) / SampleRate - start;
        return {.wave = ReadWave(layer),
                .start = start,
                .length = std::max(_source.Number(layer, "length", remaining), ClickGuard),
                .pitch = ReadGlide(layer, "pitch", 440),
                .lowpass = ReadGlide(layer, "lowpass", 0),
                .highpass = ReadGlide(layer, "highpass", 0),
                .gain = _source.Number(layer, "gain", 1),
                .attack = std::max(_source.Number(layer, "attack", 0), ClickGuard),
                .decay = _source.Number(layer, "decay", 0),
                .release = std::max(_source.Number(layer, "release", 0), ClickGuard),
                .vibratoRate = vibrato.empty() ? 0 : vibrato[0],
                .vibratoDepth = vibrato.empty() ? 0 : vibrato[1]};
    }

    void PlayNotes(pugi::xml_node layer) {
        // ReadGlide is used for its check that the tempo is positive; just the first number
        // counts. At 120 a beat is half a second.
        const double beat = 60 / ReadGlide(layer, "tempo", 120).from;
        // The layer supplies start, wave, filters and envelope; length and pitch are replaced for
        // each word. At tempo 120, "C4+E4:2 -" plays two notes together for 1 second, then rests
        // for half a second.
        Voice voice = ReadVoice(layer);
        for (std::string word : Words(layer.child_value())) {
            if (word == "|") {
                continue;
            }
            const std::size_t colon = word.find(':');
            voice.length = beat * (colon == std::string::npos ? 1 : std::strtod(word.c_str() + colon + 1, nullptr));
            // Splits a chord into words. One character replaces another, so `colon` still fits.
            std::ranges::replace(word, '+', ' ');
            for (const std::string& note : Words(word.substr(0, colon))) {
                const std::optional<double> frequency = NoteFrequency(note);
                // Written as a negation so that it also refuses NaN. A length that strtod cannot
                // read comes out as 0 and fails here too.
                if (!(voice.length > 0) || (!frequency && note != "-")) {
                    _source.Fail(layer, fmt::format("\"{}\" is no note", word));
                }
                if (frequency) {
                    voice.pitch = {*frequency, *frequency};
                    Play(voice);
                }
            }
            // The next note starts when the length is over, so the release of this one sounds on
            // beneath it.
            voice.start += voice.length;
        }
    }

    double Oscillate(Wave wave, double turns, double time) {
        // Just the fraction of a turn matters; every wave stays between -1 and 1.
        const double phase = turns - std::floor(turns);
        switch (wave) {
            case Wave::Sine:
                return std::sin(Turn * phase);
            case Wave::Triangle:
                return 4 * std::abs(phase - 0.5) - 1;
            case Wave::Square:
                return phase < 0.5 ? 1 : -1;
            case Wave::Saw:
                return 2 * phase - 1;
            case Wave::Bell:
                // An overtone bends the phase, and dies away first as in struck metal.
                return std::sin(Turn * phase + 1.2 * std::exp(-7 * time) * std::sin(3 * Turn * phase));
            case Wave::Noise:
                // The generator starts from its default seed, so a source gives the same noise on
                // every run. Noise layers draw from it in turn, so a change to one alters those
                // after it.
                return 2.0 * static_cast<double>(_noise()) / std::minstd_rand::max() - 1;
        }
        return 0;
    }

    void Play(const Voice& voice) {
        const std::size_t first = ToSamples(voice.start);
        const std::size_t count = ToSamples(voice.length + voice.release);
        Lowpass lowpass;
        Lowpass rumble;
        double turns = 0;
        // A loop lets the voice run its full course and the modulo below wraps it; otherwise it is
        // cut off at the end of the buffer.
        for (std::size_t index = 0; index < count && (_loops || first + index < _samples.size()); ++index) {
            const double time = static_cast<double>(index) / SampleRate;
            // Capped at 1, so pitch and filters hold their final values during the release.
            const double progress = std::min(time / voice.length, 1.0);
            const double vibrato = 1 + voice.vibratoDepth * std::sin(Turn * voice.vibratoRate * time);
            // The phase is summed up sample by sample because the pitch moves; multiplying the
            // current pitch by the time would make a glide sound at wrong frequencies.
            turns += voice.pitch.At(progress) * vibrato / SampleRate;
            double value = Oscillate(voice.wave, turns, time);
            if (voice.lowpass) {
                value = lowpass.Filter(value, voice.lowpass.At(progress));
            }
            if (voice.highpass) {
                // What the low-pass lets through is taken away, which leaves the part above the
                // cutoff.
                value -= rumble.Filter(value, voice.highpass.At(progress));
            }
            _samples[(first + index) % _samples.size()] += value * voice.Level(time);
        }
    }

    void AddEcho(pugi::xml_node layer) {
        constexpr double Inaudible = 0.002;
        const std::size_t delay = ToSamples(_source.Number(layer, "delay", 0.2));
        // The limit of 0.9 makes sure that the echoes die out: at most 58 repeats stay above
        // Inaudible. The default 0.3 gives five, the last at 0.00243.
        const double feedback = std::clamp(_source.Number(layer, "feedback", 0.3), 0.0, 0.9);
        // Each repeat is made from this copy; reading the buffer while adding to it would echo the
        // echoes.
        const std::vector<double> dry = _samples;
        std::size_t offset = delay;
        for (double level = feedback; level > Inaudible; level *= feedback, offset += delay) {
            for (std::size_t index = 0; index < dry.size() && (_loops || index + offset < dry.size()); ++index) {
                _samples[(index + offset) % dry.size()] += dry[index] * level;
            }
        }
    }

    /// Fades the end of a sound that does not loop, and scales the whole to its peak.
    void Master() {
        // 16 ms, or 706 samples, with the very last one at 0. A loop is left as it is, since its
        // end has to run on into its beginning.
        const std::size_t fade = _loops ? 0 : std::min(ToSamples(4 * ClickGuard), _samples.size());
        for (std::size_t index = 0; index < fade; ++index) {
            _samples[_samples.size() - 1 - index] *= static_cast<double>(index) / static_cast<double>(fade);
        }
        const double peak = _source.Number(_source.Root(), "peak", 0.7);
        // Measured after the fade, so that the peak is reached by what is really heard. With
        // samples from -2 to 1.5 and a peak of 0.7, all are multiplied by 0.35. Run has made sure
        // that the buffer is not empty, as minmax requires.
        const auto [lowest, highest] = std::ranges::minmax(_samples);
        const double loudest = std::max(-lowest, highest);
        if (peak <= 0 || peak >= 1 || loudest <= 0) {
            _source.Fail(_source.Root(), "a sound must be audible, with a peak below 1");
        }
        for (double& sample : _samples) {
            sample *= peak / loudest;
        }
    }

    std::string ToWav() const {
        constexpr int BytesPerSample = 2;
        const std::size_t size = _samples.size() * BytesPerSample;
        std::string wav = "RIFF";
        // The count leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
        // the head of the data make 36.
        AppendNumber(wav, size + 36, 4);
        wav += "WAVEfmt ";
        AppendNumber(wav, 16, 4); // the size of this chunk
        AppendNumber(wav, 1, 2);  // whole-number samples
        AppendNumber(wav, 1, 2);  // one channel
        AppendNumber(wav, SampleRate, 4);
        AppendNumber(wav, SampleRate * BytesPerSample, 4);
        AppendNumber(wav, BytesPerSample, 2);
        AppendNumber(wav, 8 * BytesPerSample, 2);
        wav += "data";
        AppendNumber(wav, size, 4);
        for (const double sample : _samples) {
            // Fits into 16 bits because Master keeps every sample below 1 in size. Negative values
            // become two's complement: -1 is written as FF FF.
            AppendNumber(wav, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), BytesPerSample);
        }
        return wav;
    }

    // A reference, so the source has to outlive the Synthesiser.
    const XmlSource& _source;
    bool _loops;
    std::vector<double> _samples;
    std::minstd_rand _noise;
};

} // namespace

std::string SoundRecipe(const XmlSource& source) {
    // The text already has its parameters filled in, so the same file with other values in it
    // gives another recipe.
    return fmt::format("{}\n{}", SOLVARIN_CODE_DIGEST, source.Text());
}

std::string Synthesise(const XmlSource& source) {
    // A new Synthesiser for each call means an empty buffer and a freshly seeded generator, so
    // earlier sounds have no influence.
    return Synthesiser(source).Run();
}

} // namespace solvarin::pack
