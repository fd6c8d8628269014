/*
 * Moves pictures between the data folder, memory and cameras. Reads fetch bytes through the
 * engine's file layer and decode them into textures or sprites; saves encode a texture as PNG and
 * write the bytes back. Camera captures end in PrintCamera, whose copy is then returned, encoded
 * or saved by the variants around it. Failures are reported by a null, empty or false result, with
 * a log warning when a picture that was read turns out unusable.
 */
#include "core/textures/texture_manager.h"

#include <memory>

#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/texture.h"
#include "platform/storage/damaged_file.h"
#include "platform/storage/files.h"

namespace rumbler {

namespace {
// A function-local static is built on first use, so Main() also works when called during the
// start-up of other static objects.
std::unique_ptr<TextureManager>& Slot() {
    static std::unique_ptr<TextureManager> instance;
    return instance;
}
Files& DataFiles() {
    Engine& engine = Engine::Current();
    // An engine without a file layer gets one in the temporary folder. It is stored in the engine,
    // so later calls share the same folder.
    if (!engine.files) engine.files = std::make_unique<Files>(std::filesystem::temp_directory_path() / "rumbler");
    return *engine.files;
}
}  // namespace

TextureManager& TextureManager::Main() {
    if (!Slot()) Slot() = std::make_unique<TextureManager>();
    return *Slot();
}

// References obtained from Main() dangle after this; the next Main() call builds a new instance.
void TextureManager::ResetMainForTests() {
    Slot().reset();
}

// The root is copied once here for GetTexturePath, while reads and writes ask DataFiles() anew on
// each call.
TextureManager::TextureManager() : texturePath(DataFiles().root().string()) {}

// Names come from the game's own code (the vehicle variants); the file layer still refuses
// names that would leave the data folder.
std::string TextureManager::GetTexturePath(const std::string& path) const {
    return texturePath + "/" + FileName(path);
}

void TextureManager::DeleteTexture(const std::string& path) {
    DataFiles().Delete(FileName(path));
}

// A null result means either no bytes or an undecodable picture; just the second case logs a
// warning.
std::shared_ptr<Texture> TextureManager::ReadTexture(const std::string& path) const {
    std::optional<std::string> bytes = DataFiles().Read(FileName(path));
    if (!bytes) return nullptr;
    auto texture = DecodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    if (!texture) Log::Warning("picture " + GetTexturePath(path) + " cannot be decoded");
    return texture;
}

// The size is checked as soon as one of width and height is positive, and then both must match:
// 512 and 0 would reject a 512 x 512 picture. Pass 0 for both to accept any size.
std::shared_ptr<Texture> TextureManager::ReadTextureChecked(const std::string& path, int width, int height) const {
    Files& files = DataFiles();
    std::optional<std::string> bytes = files.Read(FileName(path));
    if (!bytes) return nullptr;
    auto texture = DecodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    std::string fault;
    if (!texture)
        fault = "cannot be decoded";
    else if ((width > 0 || height > 0) && (texture->width() != width || texture->height() != height))
        fault = "is " + std::to_string(texture->width()) + " x " + std::to_string(texture->height()) + " instead of " +
                std::to_string(width) + " x " + std::to_string(height);
    if (fault.empty()) return texture;
    const std::filesystem::path file = files.PathOf(FileName(path));
    // The damaged file is moved away before returning, so that a new picture saved under the same
    // name does not overwrite it.
    std::optional<std::filesystem::path> aside = MoveAsideDamaged(file);
    Log::Warning("picture " + file.string() + " " + fault +
                 (aside ? "; kept as " + aside->string() : "; could not be moved aside") +
                 "; starting from a blank one");
    return nullptr;
}

Sprite TextureManager::GetSprite(std::shared_ptr<Texture> texture) {
    Sprite s = Sprite::FromTexture(std::move(texture), 100);
    s.pivot = {0, 0};
    return s;
}

std::optional<Sprite> TextureManager::ReadSprite(const std::string& path) const {
    auto texture = ReadTexture(path);
    if (!texture) return std::nullopt;
    return GetSprite(std::move(texture));
}

// When nothing can be read, an empty file is written under that name as a side effect. The result
// is empty then, just as for a file that exists without content.
std::vector<uint8_t> TextureManager::ByteRead(const std::string& path) {
    Files& files = DataFiles();
    std::optional<std::string> bytes = files.Read(FileName(path));
    if (!bytes) {
        files.Write(FileName(path), "");
        return {};
    }
    return {bytes->begin(), bytes->end()};
}

bool TextureManager::SaveTextureByte(const std::vector<uint8_t>& bb, const std::string& path) {
    // Building the string from iterators keeps zero bytes, which are common in PNG data and would
    // end a C string early.
    return DataFiles().Write(FileName(path), std::string(bb.begin(), bb.end()));
}

bool TextureManager::SaveTexture2D(const Texture& texture, const std::string& path) {
    std::vector<uint8_t> png = EncodePng(texture);
    // Stopping here keeps a failed encoding from replacing an existing picture with an empty file.
    if (png.empty()) return false;
    return SaveTextureByte(png, path);
}

// Renders the camera once into its own target, or a screen-sized one lent for the capture, and
// copies the pixels into a new texture. A camera without a target is left without one.
std::shared_ptr<Texture> TextureManager::PrintCamera(Camera& camera) {
    // Remembered before a target is lent, because afterwards the camera no longer shows whether it
    // had its own.
    const bool hadTarget = camera.targetTexture != nullptr;
    if (!hadTarget) {
        Vec2 screen = Engine::Current().input.screenSize();
        camera.targetTexture = std::make_shared<RenderTexture>(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    std::shared_ptr<RenderTexture> target = camera.targetTexture;
    camera.Render();
    // Has to follow Render and precede rows(), so that the copy below receives the frame just
    // drawn.
    target->ReadPixels();
    // The caller gets a separate texture, so later renders into the camera's target do not change
    // the captured picture.
    auto copy = std::make_shared<Texture>(target->width(), target->height());
    copy->Reset(target->width(), target->height(), target->rows());
    copy->Apply();
    if (!hadTarget) camera.targetTexture = nullptr;
    return copy;
}

std::vector<uint8_t> TextureManager::PrintCameraReturnByte(Camera& camera) {
    return EncodePng(*PrintCamera(camera));
}

// The result of the save is dropped, so a caller that must know whether the file was written
// should use PrintCamera and SaveTexture2D.
void TextureManager::PrintCameraAndSave(Camera& camera, const std::string& path) {
    SaveTexture2D(*PrintCamera(camera), path);
}

// The texture is returned even when saving it fails.
std::shared_ptr<Texture> TextureManager::PrintCameraSaveAndReturn(Camera& camera, const std::string& path) {
    auto texture = PrintCamera(camera);
    SaveTexture2D(*texture, path);
    return texture;
}

}  // namespace rumbler
