#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace rumbler {

class Texture;
class Camera;

// Keeps pictures (the painted vehicle shells) as PNG files in the persistent data folder and
// turns them back into textures and sprites; also captures what a camera sees.
class TextureManager {
  public:
    static TextureManager& Main();
    // Tests: forget the instance so the next Main reads the data folder again.
    static void ResetMainForTests();

    TextureManager();

    const std::string& Path() const { return texturePath; }
    // The file of the picture called `path`: the data folder + "/" + path + ".png".
    std::string GetTexturePath(const std::string& path) const;
    void DeleteTexture(const std::string& path);
    // nullptr when the file is missing or cannot be decoded.
    std::shared_ptr<Texture> ReadTexture(const std::string& path) const;
    std::optional<Sprite> ReadSprite(const std::string& path) const;
    // As ReadTexture, for a picture that must be `width` × `height` (0 × 0: any size): a file
    // that is there but cannot be decoded or has another size is moved aside (renamed with
    // ".damaged-<time>"), logged, and read as none, so the caller starts from a blank one.
    std::shared_ptr<Texture> ReadTextureChecked(const std::string& path, int width, int height) const;
    // The whole texture, pivot at the bottom-left corner, 100 texture pixels per world unit.
    static Sprite GetSprite(std::shared_ptr<Texture> texture);
    // The file's bytes; a missing file is created empty.
    std::vector<uint8_t> ByteRead(const std::string& path);
    // Replace the file whole (a crash leaves the old or the new one); false (logged) on failure.
    bool SaveTextureByte(const std::vector<uint8_t>& bb, const std::string& path);
    // A picture that cannot be encoded leaves the file as it was.
    bool SaveTexture2D(const Texture& texture, const std::string& path);

    std::shared_ptr<Texture> PrintCamera(Camera& camera);
    std::vector<uint8_t> PrintCameraReturnByte(Camera& camera);
    void PrintCameraAndSave(Camera& camera, const std::string& path);
    std::shared_ptr<Texture> PrintCameraSaveAndReturn(Camera& camera, const std::string& path);

    std::string texturePath;

  private:
    std::string FileName(const std::string& path) const { return path + ".png"; }
};

}  // namespace rumbler
