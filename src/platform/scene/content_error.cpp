/*
 * Decides where content errors go: an ErrorSink throws or stores them while building, and one
 * process-wide handler receives those met while the game runs.
 */
#include "platform/scene/content_error.h"

namespace rumbler {

void ErrorSink::Report(std::string message) {
    if (!collect_) throw ContentError(message);
    errors_.push_back(std::move(message));
}

namespace {
using Handler_ = std::function<void(const ContentError&, ContentErrorSite)>;
Handler_& Handler() {
    static Handler_ handler;
    return handler;
}
}  // namespace

void SetContentErrorHandler(Handler_ handler) {
    Handler() = std::move(handler);
}

void HandleContentError(const ContentError& error, ContentErrorSite site) {
    // Until a handler is set, the error is thrown.
    if (!Handler()) throw error;
    Handler()(error, site);
}

}  // namespace rumbler
