/*
 * Packs a content folder into zip files, one for the built-in resources and one per bundle, and
 * redoes only what has changed. `Pack` stops at once if a stamp shows inputs and outputs as the
 * last run left them. Otherwise it plans the items, lays them out into archives, makes blobs for
 * those whose index differs, and writes these, the version list and the stamp, in that order. If
 * there are errors, the output folder is left as it was and the errors are returned.
 */
#include "tools/pack/Packer.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/platform/Files.hpp"
#include "tools/pack/Blobs.hpp"

#include <zip.h>

#include <memory>

namespace solvarin::pack {
namespace {

namespace fs = std::filesystem;

/// One zip file of the output.
struct Archive {
    fs::path file;
    // These point into the `Plan`, which must outlive the archive.
    std::vector<const Item*> items;
    std::string index;
};

using ZipHandle = std::unique_ptr<zip_t, void (*)(zip_t*)>;

void Save(const fs::path& file, std::string_view bytes) {
    if (!Files::Write(file, bytes, Files::Durability::Cache)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

/// Changes whenever one of the files, or anything in the folder, does.
std::string Fingerprint(std::set<fs::path> files, const fs::path& folder) {
    // With an error code, a missing file or folder does not throw. A missing folder adds no files,
    // and a missing file still gets its line, so its later arrival changes the digest.
    std::error_code absent;
    files.insert(fs::recursive_directory_iterator(folder, absent), {});
    std::string listing;
    // Goes by path, size and time without reading the contents. The set is sorted, so the order in
    // which the folder lists its files does not matter.
    for (const fs::path& file : files) {
        listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file, absent),
                               fs::last_write_time(file, absent).time_since_epoch().count());
    }
    return BundleFormat::Digest(listing);
}

/// By bundle name; the built-in resources have the empty one.
std::map<std::string, Archive> LayOut(const Plan& plan, const fs::path& output) {
    std::map<std::string, Archive> archives;
    // Made even if the plan has no built-in items, so that this file is always written.
    archives[""].file = output / BundleFormat::BuiltinFile;
    for (const std::string& name : plan.Bundles()) {
        archives[name].file =
            output / BundleFormat::BundleFolder / fmt::format("{}{}", BundleFormat::BundlePrefix, name);
    }
    for (const auto& [name, item] : plan.Items()) {
        Archive& archive = archives.at(AssetPath::BundleOf(item.path));
        archive.items.push_back(&item);
        archive.index += fmt::format("{}\t{}\t{}\t{}\n", BundleFormat::KindNames[static_cast<std::size_t>(item.kind)],
                                     item.path, item.digest, item.source);
    }
    return archives;
}

/// The index names every blob by its digest, so an equal index means an equal archive.
bool IsCurrent(const Archive& archive) {
    const ZipHandle zip(zip_open(archive.file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    // A file that is missing, is no zip or has no index counts as out of date and is written
    // again.
    zip_file_t* entry = zip ? zip_fopen(zip.get(), BundleFormat::IndexEntry, 0) : nullptr;
    if (!entry) {
        return false;
    }
    // One byte more than expected, to notice a longer index. Against an expected 100 bytes, an old
    // index of 120 reads as 101 and differs; with room for 100, its beginning could pass for
    // equal.
    std::string index(archive.index.size() + 1, '\0');
    const zip_int64_t size = zip_fread(entry, index.data(), index.size());
    zip_fclose(entry);
    return size >= 0 && index.substr(0, static_cast<std::size_t>(size)) == archive.index;
}

void Write(const Archive& archive, const Blobs& blobs) {
    // A fixed date keeps the file, and so its version, the same from one build to the next.
    constexpr zip_uint16_t FirstOfJanuary1980 = (1 << 5) | 1;

    fs::create_directories(archive.file.parent_path());
    // The file on disk is replaced only by `zip_close`. If something throws before that,
    // `zip_discard` drops the changes and the old file stays.
    ZipHandle zip(zip_open(archive.file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    const auto check = [&](bool succeeded) {
        if (!succeeded) {
            throw std::runtime_error(fmt::format("cannot write {}", archive.file.string()));
        }
    };
    const auto add = [&](const char* name, const std::string& bytes, bool compress) {
        // The bytes are not copied and are read only in `zip_close`, so the index and the blobs
        // must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t entry = zip_file_add(zip.get(), name, source, 0);
        check(entry >= 0);
        zip_set_file_compression(zip.get(), entry, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compress ? 3 : 0);
        // In the DOS format the date is 33: month 1 in the bits from the fifth up, day 1 below
        // them, and year 0, which stands for 1980.
        zip_file_set_dostime(zip.get(), entry, 0, FirstOfJanuary1980, 0);
    };

    check(zip != nullptr);
    add(BundleFormat::IndexEntry, archive.index, true);
    std::set<std::string> written;
    for (const Item* item : archive.items) {
        // Items with equal content share one entry; libzip would refuse a second one of the same
        // name.
        if (written.insert(item->digest).second) {
            add(item->digest.c_str(), blobs.Of(*item), item->kind == AssetKind::Xml || item->kind == AssetKind::Json);
        }
    }
    check(zip_close(zip.get()) == 0);
    // A successful `zip_close` has freed the handle, so the pointer must let go of it. After a
    // failed one the check above throws, and `zip_discard` frees it.
    std::ignore = zip.release();
}

/// Also removes the bundles that the content no longer has.
void WriteVersionList(const std::map<std::string, Archive>& archives, const fs::path& folder) {
    const fs::path list = folder / BundleFormat::VersionListFile;
    std::set<fs::path> wanted{list};
    std::vector<std::string> lines;
    for (const auto& [name, archive] : archives) {
        if (!name.empty()) {
            wanted.insert(archive.file);
            // Digests the finished file, so this must run after the stale archives are written.
            lines.push_back(fmt::format("  \"{}\": \"{}\"", archive.file.filename().string(),
                                        BundleFormat::Digest(Files::Read(archive.file).value())));
        }
    }
    Save(list, fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
    // The listing is complete before anything is removed, since removing files during a directory
    // iteration may upset it. Files without the bundle prefix are left alone.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (!wanted.contains(file) && file.filename().string().starts_with(BundleFormat::BundlePrefix)) {
            fs::remove(file);
        }
    }
}

} // namespace

std::set<std::string> Pack(const Options& options) {
    // The inputs are looked at before they are read, so that an edit made meanwhile is packed next time.
    std::set<fs::path> tools(options.fonts.begin(), options.fonts.end());
    // The running program counts as an input, so a rebuilt packer packs everything anew.
    tools.insert(fs::read_symlink("/proc/self/exe"));
    const std::string inputs = Fingerprint(tools, options.content);
    // A function, because it is needed twice: for the outputs as found, and again once they have
    // been written.
    const auto outputs = [&] {
        return Fingerprint({options.output / BundleFormat::BuiltinFile}, options.output / BundleFormat::BundleFolder);
    };
    const fs::path stamp = options.output / "fingerprint";
    // A missing stamp equals nothing, and an output that was changed or deleted by hand also leads
    // to a new run.
    if (Files::Read(stamp) == inputs + outputs()) {
        return {};
    }

    Plan plan(options.content);
    plan.AddTree();
    for (const fs::path& font : options.fonts) {
        plan.AddFont(font);
    }
    plan.ResolveAliases();

    const std::map<std::string, Archive> archives = LayOut(plan, options.output);
    std::vector<const Archive*> stale;
    std::vector<const Item*> items;
    for (const auto& [name, archive] : archives) {
        if (!IsCurrent(archive)) {
            stale.push_back(&archive);
            // `Blobs::Of` throws for an item that is not in this list, so only stale archives may
            // be passed to `Write`.
            items.insert(items.end(), archive.items.begin(), archive.items.end());
        }
    }

    std::set<std::string> errors = plan.Errors();
    // Runs even if the plan already has errors, so that those of both stages are reported
    // together.
    const Blobs blobs(items, options.cache, errors);
    if (errors.empty()) {
        for (const Archive* archive : stale) {
            Write(*archive, blobs);
        }
        WriteVersionList(archives, options.output / BundleFormat::BundleFolder);
        // Comes last and joins the inputs as seen at the start with the outputs as they are now. A
        // run that breaks off earlier leaves the old stamp, which does not match changed files.
        Save(stamp, inputs + outputs());
    }
    return errors;
}

} // namespace solvarin::pack
