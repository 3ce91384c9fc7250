/*
 * Makes sound files from <voice> and <effect> elements with flite and sox. A voice line is spoken
 * to a raw file, treated with the effects of its actor and its own, trimmed and held to a time
 * limit; an effect is mixed from synthesised layers. Both end in the same encoding step, which
 * sets their loudness. Jobs hold handles into the parsed sources and do their work only when run,
 * writing intermediate files beside the target.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "expression.h"
#include "process.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr double kEffectLevel = -20;  // RMS, in dB below full scale
constexpr double kVoiceLevel = -18;
constexpr double kHighestPeak = -2;  // leaves room for the MP3 encoder to overshoot

/// -R makes noise and dither repeatable, so that the same recipe gives the same file.
std::string sox(std::vector<std::string> arguments, const std::string& effects) {
    arguments.insert(arguments.begin(), {"sox", "-R"});
    // The effects are split at white space, so no single argument among them can contain a space.
    for (std::string& word : words_of(effects)) arguments.push_back(std::move(word));
    return run(std::move(arguments));
}

// Reads the number that follows the label: "RMS lev dB -23.5" gives -23.5. stod skips the blanks
// between them.
double figure(const std::string& statistics, const std::string& label) {
    return std::stod(statistics.substr(statistics.find(label) + label.size()));
}

/// Brings the recording to its loudness, as far as its peaks allow, and encodes it.
void encode(const fs::path& recording, const fs::path& file, double level) {
    const std::string statistics = sox({recording, "-n"}, "stats");
    // The smaller gain wins. A recording with RMS -26 and peak -5 needs 6 dB to reach -20, but its
    // peak allows only 3, so it gets 3.
    const double gain =
        std::min(level - figure(statistics, "RMS lev dB"), kHighestPeak - figure(statistics, "Pk lev dB"));
    // Silence measures as -inf dB, which makes the gain infinite.
    if (!std::isfinite(gain)) throw std::runtime_error("it is silent");
    sox({recording, "-r", "44100", "-C", "96", file}, "gain " + to_text(gain));
}

void speak(pugi::xml_node line, pugi::xml_node actor, const fs::path& file) {
    const fs::path raw = file.parent_path() / "raw.wav";
    const fs::path treated = file.parent_path() / "treated.wav";
    // The line's pace goes before the actor's. flite wants a stretch of durations, the inverse:
    // pace 1.25 becomes 0.8.
    const double pace = line.attribute("pace").as_double(actor.attribute("pace").as_double(1));
    // `spoken` changes only what the synthesiser is given; read_dialogue still takes the element's
    // own text.
    run({"flite", "-voice", actor.attribute("voice").value(), "--setf", "duration_stretch=" + to_text(1 / pace), "-t",
         line.attribute("spoken").as_string(line.child_value()), "-o", raw});

    // Cuts the silence at the start, fades in the new edge and reverses the sound. Applied twice,
    // it treats both ends and restores the direction.
    const std::string trim_one_end = " silence 1 0.01 0.1% fade 0.005 reverse";
    sox({raw, "-b", "32", treated}, std::string("gain -9 ") + actor.child_value() + " " +
                                        line.attribute("effects").value() + trim_one_end + trim_one_end);

    const double length = figure(sox({treated, "-n"}, "stats"), "Length s");
    // A missing `within` counts as 0, so each line has to state its limit.
    if (length > line.attribute("within").as_double()) {
        throw std::runtime_error("it takes " + to_text(length) + " s, more than its 'within' allows");
    }
    encode(treated, file, kVoiceLevel);
}

/// Each <layer> is synthesised once, and sounds at every time in its `at`.
void synthesise(pugi::xml_node effect, const fs::path& file) {
    std::vector<std::string> tracks;
    // Numbers files by the tracks so far. After 0.wav and 1.wav the mix becomes 2.wav and
    // overwrites neither.
    const auto next_track = [&] { return (file.parent_path() / (std::to_string(tracks.size()) + ".wav")).string(); };
    for (const pugi::xml_node layer : effect.children("layer")) {
        const fs::path note = file.parent_path() / "note.wav";
        sox({"-r", "44100", "-c", "1", "-n", "-b", "32", note}, std::string(layer.child_value()) + " gain -18");
        // "0 0.5" makes two tracks from one note, the second starting after half a second of
        // silence.
        for (const std::string& time : words_of(layer.attribute("at").as_string("0"))) {
            tracks.push_back(next_track());
            sox({note, tracks.back()}, "pad " + time);
        }
    }

    std::vector<std::string> mix;
    // sox refuses to mix a single input.
    if (tracks.size() > 1) mix.emplace_back("-m");
    // Without explicit volumes sox would turn each input down according to their number.
    for (const std::string& track : tracks) mix.insert(mix.end(), {"-v", "1", track});
    mix.push_back(next_track());
    sox(mix, effect.child_value("master"));
    encode(mix.back(), file, effect.attribute("level").as_double(kEffectLevel));
}

std::string text_of(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text);
    return text.str();
}

// Looks through all sources, so an actor may speak lines from another file.
pugi::xml_node find_actor(const std::vector<Source>& sources, const char* id) {
    for (const Source& source : sources) {
        if (const auto actor = source.document.child("sounds").find_child_by_attribute("actor", "id", id)) return actor;
    }
    throw std::runtime_error(std::string("there is no actor '") + id + "'");
}

}  // namespace

Dialogue read_dialogue(const std::vector<Source>& sources) {
    Dialogue dialogue;
    for (const Source& source : sources) {
        for (const pugi::xml_node line : source.document.child("sounds").children("voice")) {
            dialogue[line.attribute("name").value()] = line.child_value();
        }
    }
    return dialogue;
}

std::vector<Job> sound_jobs(const std::vector<Source>& sources) {
    std::vector<Job> jobs;
    for (const Source& source : sources) {
        const pugi::xml_node sounds = source.document.child("sounds");
        for (const pugi::xml_node line : sounds.children("voice")) {
            const auto actor = within(source.path, [&] { return find_actor(sources, line.attribute("by").value()); });
            // The actor's text is included, so that a change to the actor changes the job's text
            // too.
            jobs.push_back({line.attribute("name").value(), source.path, text_of(actor) + text_of(line),
                            [=](const fs::path& file) { speak(line, actor, file); }});
        }
        for (const pugi::xml_node effect : sounds.children("effect")) {
            jobs.push_back({effect.attribute("name").value(), source.path, text_of(effect),
                            [=](const fs::path& file) { synthesise(effect, file); }});
        }
    }
    return jobs;
}

}  // namespace pack
