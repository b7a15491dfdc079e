/*
 * Turns one line of text into calls on a `Driver`. `RunStep` takes the step's name from a `Words`
 * made for that line, then the arguments from left to right, and passes the final one through
 * `Last`, so a surplus word is refused before the driver acts. Faults in the line are thrown as
 * `StepFailure`, just like those of a step that fails while it runs.
 */
#include "tools/drive/Script.hpp"

#include "engine/scene/Scenes.hpp"
#include "engine/text/Utf8.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Routes.hpp"

#include <algorithm>
#include <charconv>

namespace solvarin {
namespace {

using Milliseconds = Driver::Milliseconds;

// One day. The bound also keeps the cast to whole milliseconds in range: in seconds, 86400 passes
// and 86401 is refused.
constexpr double LongestMilliseconds = 24 * 3600 * 1000;

/// The words of a line, taken one by one.
class Words {
public:
    // Only a view is kept, so the line must outlive this object. The rest is trimmed here and
    // after each word, which lets `AtEnd` and `Next` judge by its first character.
    explicit Words(std::string_view line) : _rest(Utf8::Trim(line)) {}

    // A # begins a comment only where a word could begin: a#b is one word, and a # inside quotes
    // is text.
    bool AtEnd() const { return _rest.empty() || _rest.front() == '#'; }

    /// Inside quotes, a backslash makes the next character an ordinary one.
    std::string Next(std::string_view what) {
        if (AtEnd()) {
            throw StepFailure(std::string(what) + " is missing");
        }
        std::string word;
        size_t end = 0;
        if (_rest.front() == '"') {
            for (end = 1; end < _rest.size() && _rest[end] != '"'; ++end) {
                // Steps over a backslash and takes the character after it, so "a\"b" reads as a"b.
                // A backslash that ends the line has nothing to escape and is kept.
                end += _rest[end] == '\\' && end + 1 < _rest.size();
                word += _rest[end];
            }
            // Compares first and steps afterwards, which leaves `end` just past the closing quote.
            if (end++ == _rest.size()) {
                throw StepFailure("a quote is not closed");
            }
        } else {
            end = std::min(_rest.find_first_of(" \t"), _rest.size());
            word = _rest.substr(0, end);
        }
        _rest = Utf8::Trim(_rest.substr(end));
        return word;
    }

    Target NextTarget() {
        // Has to be looked at before `Next` takes the quotes off, as they are all that tells a
        // text from a node's name.
        const bool quoted = _rest.starts_with('"');
        std::string word = Next("the target");
        return quoted ? Text(Utf8::Compose(word)) : Target(std::move(word));
    }

    Key NextKey() {
        const std::string name = Next("the key");
        const std::optional<Key> key = ParseKey(name);
        if (!key) {
            throw StepFailure("there is no key " + name);
        }
        return *key;
    }

    float NextNumber() {
        const std::string word = Next("the number");
        float number = 0;
        const char* end = std::from_chars(word.data(), word.data() + word.size(), number).ptr;
        // The whole word must be used up: -40 and 2.5 pass, 12px does not.
        if (end != word.data() + word.size()) {
            throw StepFailure(word + " is not a number");
        }
        return number;
    }

    /// A whole number from 1.
    int NextCount() {
        const std::string word = Next("the count");
        int count = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
        // `error` catches a number too large for an int, the end pointer catches a tail as in 2x,
        // and the last test catches 0.
        if (error != std::errc() || end != word.data() + word.size() || count < 1) {
            throw StepFailure(word + " is not a count from 1");
        }
        return count;
    }

    Milliseconds NextTime(Milliseconds unit) {
        const std::string word = Next("the time");
        // Stays negative when the number cannot be stored, and so fails the range test below.
        double count = -1;
        const char* end = std::from_chars(word.data(), word.data() + word.size(), count).ptr;
        const double milliseconds = count * static_cast<double>(unit.count());
        // Put as a negated range so that a NaN, for which both comparisons are false, is refused
        // too. Fractions count: 1.5 in seconds gives 1500 milliseconds.
        if (end != word.data() + word.size() || !(milliseconds >= 0 && milliseconds <= LongestMilliseconds)) {
            throw StepFailure(word + " is not a time");
        }
        return Milliseconds(static_cast<int64_t>(milliseconds));
    }

    /// Hands the last argument through, once it is certain that no more follow.
    template <class T>
    T Last(T argument) const {
        // The argument has been read by the time this runs, so what is left of the line is surplus
        // unless it is a comment.
        if (!AtEnd()) {
            throw StepFailure("one word too many: " + std::string(_rest));
        }
        return argument;
    }

private:
    std::string_view _rest;
};

std::string OnePerLine(std::vector<std::string> texts) {
    std::string lines;
    for (std::string& text : texts) {
        // A text of several lines must still come out as one line.
        std::ranges::replace(text, '\n', ' ');
        lines += text + '\n';
    }
    return lines;
}

} // namespace

std::string RunStep(Driver& driver, std::string_view line) {
    using namespace std::chrono_literals;

    Words words(line);
    if (words.AtEnd()) {
        return {};
    }
    const std::string step = words.Next("the step");
    if (step == "wait") {
        driver.Wait(words.Last(words.NextTime(1ms)));
    } else if (step == "wait-for") {
        // Taken in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated.
        const Target target = words.NextTarget();
        driver.WaitFor(target, words.Last(words.AtEnd() ? Driver::Patience : words.NextTime(1s)));
    } else if (step == "wait-gone") {
        const Target target = words.NextTarget();
        driver.WaitUntilGone(target, words.Last(words.AtEnd() ? Driver::Patience : words.NextTime(1s)));
    } else if (step == "tap") {
        const Target target = words.NextTarget();
        // Without a count the target keeps `nth` 0, the likeliest match. For a quoted text that
        // can differ from a count of 1, which is the first in painting order.
        driver.Tap(words.Last(words.AtEnd() ? target : Nth(target, words.NextCount())));
    } else if (step == "drag") {
        const Target target = words.NextTarget();
        const float dx = words.NextNumber();
        driver.Drag(target, words.Last(Vec2{dx, words.NextNumber()}));
    } else if (step == "type") {
        const Target target = words.NextTarget();
        driver.Type(target, words.Last(words.Next("the text")));
    } else if (step == "key") {
        const Key key = words.NextKey();
        driver.PressKey(key, words.Last(words.AtEnd() ? 0ms : words.NextTime(1ms)));
    } else if (step == "hold") {
        driver.HoldKey(words.Last(words.NextKey()));
    } else if (step == "release") {
        driver.ReleaseKey(words.Last(words.NextKey()));
    } else if (step == "enter-world") {
        const std::string name = words.Next("the character's name");
        PlayIntoWorld(driver, name, words.Last(words.AtEnd() ? 1 : std::atoi(words.Next("the class").c_str())));
    } else if (step == "scene") {
        Scenes::Load(words.Last(words.Next("the scene")));
        driver.RunFrame();
    } else if (step == "texts") {
        return words.Last(OnePerLine(driver.Texts()));
    } else if (step == "say") {
        return words.Last(words.Next("the text")) + '\n';
    } else if (step == "shot") {
        driver.Shot(words.Last(words.Next("the file")));
    } else if (step == "show") {
        driver.Show(words.Last(words.Next("the template")));
    } else {
        throw StepFailure("there is no step " + step);
    }
    return {};
}

} // namespace solvarin
