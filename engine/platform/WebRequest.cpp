#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <cctype>

namespace rv {

namespace {

// libcurl wants its global set-up before the first handle; doing it on first
// use keeps it out of programs that never fetch anything.
void EnsureCurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

// The body is not needed, only that it arrived: count it and drop it.
size_t DiscardBody(char* /*data*/, size_t size, size_t count, void* /*user*/) {
    return size * count;
}

}  // namespace

struct WebRequest::Handles {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Handles() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
};

WebRequest::WebRequest() = default;
WebRequest::~WebRequest() = default;

bool WebRequest::IsFetchable(const std::string& url) {
    std::string scheme;
    for (char c : url.substr(0, url.find(':')))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t colon = url.find("://");
    return colon != std::string::npos && (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

void WebRequest::Start(const std::string& url, int timeLimitMilliseconds) {
    Abandon();
    m_error.clear();
    m_status = 0;
    if (!IsFetchable(url)) {
        Finish(State::Failed, "not an http or https address: '" + url + "'");
        return;
    }
    EnsureCurlReady();
    auto handles = std::make_unique<Handles>();
    handles->multi = curl_multi_init();
    handles->easy = curl_easy_init();
    if (!handles->multi || !handles->easy) {
        Finish(State::Failed, "libcurl could not make a request");
        return;
    }
    CURL* easy = handles->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // The whole request, connection included, ends by this time at the latest.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimitMilliseconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeLimitMilliseconds));
    // No signals: a timed-out name lookup must not longjmp out of our frame.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);  // an HTTP error page is not "online"
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, handles->errorText);
    if (curl_multi_add_handle(handles->multi, easy) != CURLM_OK) {
        Finish(State::Failed, "libcurl could not start the request");
        return;
    }
    m_handles = std::move(handles);
    m_state = State::Running;
}

WebRequest::State WebRequest::Poll() {
    if (m_state != State::Running || !m_handles) return m_state;
    int running = 0;
    if (curl_multi_perform(m_handles->multi, &running) != CURLM_OK) {
        Finish(State::Failed, "libcurl stopped the request");
        return m_state;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_handles->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        curl_easy_getinfo(m_handles->easy, CURLINFO_RESPONSE_CODE, &m_status);
        if (result == CURLE_OK) {
            Finish(State::Succeeded, {});
        } else {
            const std::string detail =
                m_handles->errorText[0] ? m_handles->errorText : curl_easy_strerror(result);
            Finish(State::Failed, detail);
        }
        return m_state;
    }
    return m_state;
}

void WebRequest::Abandon() {
    m_handles.reset();
    if (m_state == State::Running) m_state = State::Idle;
}

void WebRequest::Finish(State state, std::string error) {
    m_handles.reset();
    m_state = state;
    m_error = std::move(error);
}

}  // namespace rv
