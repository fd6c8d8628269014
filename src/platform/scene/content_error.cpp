#include "platform/scene/content_error.h"

namespace rumbler {

void ErrorSink::Report(std::string message) {
    if (!collect_) throw ContentError(message);
    errors_.push_back(std::move(message));
}

namespace {
std::function<void(const ContentError&)>& Handler() {
    static std::function<void(const ContentError&)> handler;
    return handler;
}
}  // namespace

void SetContentErrorHandler(std::function<void(const ContentError&)> handler) { Handler() = std::move(handler); }

void HandleContentError(const ContentError& error) {
    if (!Handler()) throw error;
    Handler()(error);
}

}  // namespace rumbler
