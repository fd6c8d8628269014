#pragma once
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/objects/field_codec.h"

namespace rumbler {

// Clip fields are written as resource paths ("Audio/点击") and loaded through the engine's
// AudioSystem; null for no clip.
AudioClipPtr LoadClipForField(const std::string& resourcePath);

template <>
struct FieldCodec<AudioClipPtr> {
    static constexpr const char* kTypeName = "sound";
    static void Read(AudioClipPtr& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f) {
        if (v.is_null()) {
            m.reset();
            return;
        }
        if (!v.is_string()) ThrowFieldType(f, "a sound path", v);
        ctx.checkAsset("sound", v.get<std::string>());
        m = LoadClipForField(v.get<std::string>());
    }
    static nlohmann::json Write(const AudioClipPtr& m) {
        return m ? nlohmann::json(m->name()) : nlohmann::json(nullptr);
    }
};

}  // namespace rumbler
