/*
 * Finds content errors by building scenes, prefabs and levels in a throwaway Engine. CheckScene
 * and CheckTree build one item each and send what goes wrong to a shared ErrorSink; after the
 * build they look for missing required children. CheckAssetFolder runs them over the whole folder
 * and then tests the pictures, while CheckSceneFile does a single scene. RunAssetCheck prints the
 * folder's report and turns it into an exit code.
 */
#include "platform/scene/asset_check.h"

#include <algorithm>
#include <functional>

#include "platform/app/engine.h"
#include "platform/render/art_library.h"
#include "platform/scene/child_contracts.h"
#include "platform/scene/level_expand.h"
#include "platform/scene/scene_build.h"
#include "platform/scene/tree_builder.h"

namespace rumbler {

namespace {

// Reports every required child missing from what was built below the holders.
void CheckChildren(const std::vector<GameObject*>& holders, const std::string& file, ErrorSink& errors) {
    // With a sink that doesn't collect, the first missing child throws out of both loops.
    for (const GameObject* holder : holders)
        for (std::string& e : MissingRequiredChildren(*holder, file)) errors.Report(std::move(e));
}

void CheckScene(Engine& engine, ContentLibrary& library, const std::string& name, ErrorSink& errors) {
    try {
        auto file = RequireSceneFile(library, name);
        SceneBuild build(engine.world, library, file, errors);
        build.RunAll();
        CheckChildren(engine.world.Roots(), file->displayName, errors);
    } catch (const ContentError& e) {
        // Reading or parsing a file throws ContentError directly instead of going through the
        // sink, so a collecting check records it here and goes on to the next file. Otherwise the
        // error travels on to CheckSceneFile.
        if (errors.collecting())
            errors.Report(e.what());
        else
            throw;
    }
    engine.world.FlushDestroyed();
}

// Builds a template-shaped tree without running it; `file` gives it (nullptr: nothing to build).
void CheckTree(Engine& engine, ContentLibrary& library, ErrorSink& errors,
               const std::function<std::shared_ptr<const ContentFile>()>& file) {
    // The tree is built below an inactive holder. CheckChildren starts below it too, so "(check)"
    // is never part of an object's path in a message.
    GameObject& holder = engine.world.CreateObject("(check)");
    holder.SetActive(false);
    try {
        // Called inside the try, so a malformed prefab or a missing level file becomes a reported
        // error and the holder is still destroyed below.
        auto tree = file();
        TreeBuilder builder(engine.world, library, errors);
        if (tree && builder.AddTemplate(tree, holder)) {
            builder.RunAll();
            builder.ResolveReferences();
            CheckChildren({&holder}, tree->displayName, errors);
        }
    } catch (const ContentError& e) {
        errors.Report(e.what());
    }
    engine.world.Destroy(holder);
    engine.world.FlushDestroyed();
}

void CheckPrefab(Engine& engine, ContentLibrary& library, const std::string& path, ErrorSink& errors) {
    CheckTree(engine, library, errors, [&] { return library.Prefab(path); });
}

// A level file on its own: its keys, its art set, what a played level needs (ends, start and
// station on the ground), and the tree it expands into (every template and picture exists).
void CheckLevel(Engine& engine, ContentLibrary& library, const std::string& path, ErrorSink& errors) {
    CheckTree(engine, library, errors, [&] {
        // The full path serves as the tree's name here. LoadLevel doesn't check the layout itself,
        // hence the separate CheckLevelLayout pass.
        LoadedLevel level = LoadLevel(library, path, path, errors);
        for (const std::string& e : CheckLevelLayout(level.layout)) errors.Report(e);
        return level.tree;
    });
}

// Every picture under the art folder, in path order.
std::vector<std::filesystem::path> PictureFiles(const std::filesystem::path& artDir) {
    std::vector<std::filesystem::path> out;
    // With an error code the iterator doesn't throw: a missing art folder simply gives an empty
    // list.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(artDir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file(ec) && (ext == ".svg" || ext == ".png" || ext == ".jpg" || ext == ".jpeg"))
            out.push_back(it->path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// Keeps the order in which messages first appear: a, b, a gives a, b.
void AddUnique(std::vector<std::string>& into, const std::vector<std::string>& from) {
    for (const auto& e : from)
        if (std::find(into.begin(), into.end(), e) == into.end()) into.push_back(e);
}

}  // namespace

AssetCheckReport CheckAssetFolder(const std::filesystem::path& assetsDir) {
    Engine engine;
    ContentLibrary library(assetsDir);
    AssetCheckReport report;
    ErrorSink errors(true);
    for (const auto& name : library.SceneNames()) {
        // Content errors are caught inside each check, so a broken file still counts as checked
        // and the loop reaches the rest.
        CheckScene(engine, library, name, errors);
        ++report.scenes;
    }
    for (const auto& path : library.PrefabPaths()) {
        CheckPrefab(engine, library, path, errors);
        ++report.prefabs;
    }
    for (const auto& path : library.LevelPaths()) {
        CheckLevel(engine, library, path, errors);
        ++report.levels;
    }
    // A broken template is reported by every file that uses it; once is enough.
    AddUnique(report.errors, errors.errors());
    for (const auto& file : PictureFiles(assetsDir / "art")) {
        // An empty string means the picture is fine. Messages start with the folder's own name, as
        // in "assets/art/forest/tree.svg: …", matching the display names of the content files.
        if (std::string problem = ArtLibrary::CheckPicture(file); !problem.empty())
            report.errors.push_back(assetsDir.filename().string() + "/" +
                                    std::filesystem::relative(file, assetsDir).generic_string() + ": " + problem);
        ++report.pictures;
    }
    return report;
}

std::vector<std::string> CheckSceneFile(ContentLibrary& library, const std::string& name, bool all) {
    Engine engine;
    // Without `all` the sink throws at the first error, and the catch below returns that one
    // message.
    ErrorSink errors(all);
    try {
        CheckScene(engine, library, name, errors);
    } catch (const ContentError& e) {
        return {e.what()};
    }
    std::vector<std::string> out;
    AddUnique(out, errors.errors());
    return out;
}

int RunAssetCheck(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err) {
    AssetCheckReport report = CheckAssetFolder(assetsDir);
    for (const auto& e : report.errors) err << e << "\n";
    out << "checked " << report.levels << (report.levels == 1 ? " level, " : " levels, ") << report.scenes
        << " scenes, " << report.prefabs << " prefabs and " << report.pictures << " pictures: ";
    if (report.errors.empty())
        out << "no errors\n";
    else
        out << report.errors.size() << (report.errors.size() == 1 ? " error\n" : " errors\n");
    return report.errors.empty() ? 0 : 1;
}

}  // namespace rumbler
