// Turns the sources in art/ into the game's default assets.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <sstream>

#include "pictures.h"
#include "process.h"
#include "sounds.h"

namespace {

namespace fs = std::filesystem;

// The whole content serves as the recipe, so the copy is made again when a byte changes. The
// source is captured by value, because the job runs later and on another thread.
pack::Job copy_job(const std::string& name, const fs::path& source) {
    std::ostringstream content;
    // A file that cannot be read gives an empty recipe and no error here; copy_file() then throws
    // when the job runs.
    content << std::ifstream(source).rdbuf();
    return {name, source, content.str(), [source](const fs::path& file) { fs::copy_file(source, file); }};
}

bool pack_all(const std::vector<fs::path>& art, const fs::path& out) {
    // fc-match answers with the closest font installed, which need not be the one named.
    const fs::path font = pack::run({"fc-match", "--format=%{file}", "Comic Neue:bold"});
    const auto sounds = pack::load_sources(art, ".xml");
    const auto sheets = pack::load_sources(art, ".svg");

    // Sounds first: the music is the longest single job.
    std::vector<pack::Job> jobs = pack::sound_jobs(sounds);
    for (pack::Job& job : pack::picture_jobs(sheets, pack::read_dialogue(sounds), pack::Typesetter(font))) {
        jobs.push_back(std::move(job));
    }
    for (const auto& particles : pack::load_sources(art, ".plist")) {
        // Only the file name is kept, so the copy lands at the top of the asset folder however
        // deep its source lies.
        jobs.push_back(copy_job(particles.path.filename(), particles.path));
    }
    jobs.push_back(copy_job("Marker Felt.ttf", font));
    jobs.push_back(copy_job("fonts/Marker Felt.ttf", font));
    return pack::run_jobs(jobs, out);
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<fs::path> art;
    fs::path out;
    CLI::App app("Makes Quillmora's default pictures and sounds.");
    app.add_option("--out", out, "The asset folder to bring up to date")->required();
    app.add_option("ART", art, "Folders of sources")->required()->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    // A failed job has already been reported by run_jobs(), so only the exit code is left to set.
    return pack_all(art, out) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pack: %s\n", error.what());
    return 1;
}
