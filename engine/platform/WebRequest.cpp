/*
 * Runs one GET at a time through libcurl's multi interface, using the functions CurlLibrary hands
 * out. Start only sets up and queues the transfer, and the network work happens inside the Poll
 * calls that follow. When a done message arrives, Finish frees the handles and keeps the outcome
 * for the caller. m_handles is therefore set only while the state is Running.
 */
#include "engine/platform/WebRequest.h"

#include <cctype>

#include "engine/platform/CurlLibrary.h"

namespace rv {

namespace {

// The body is not needed, only that it arrived: count it and drop it.
size_t DiscardBody(char* /*data*/, size_t size, size_t count, void* /*user*/) {
    // Reporting fewer bytes than were handed over would make libcurl abort the transfer with a
    // write error.
    return size * count;
}

}  // namespace

struct WebRequest::Handles {
    explicit Handles(const CurlLibrary& library) : curl(library) {}
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        // The easy handle leaves the multi handle before either is freed, and the checks cover a
        // Start that got only one of them.
        if (multi && easy) curl.multi_remove_handle(multi, easy);
        if (easy) curl.easy_cleanup(easy);
        if (multi) curl.multi_cleanup(multi);
    }

    const CurlLibrary& curl;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    // libcurl keeps a pointer to this buffer, so it lives on the heap beside the easy handle and
    // its address survives the move into m_handles.
    char errorText[CURL_ERROR_SIZE] = {};
};

// Defaulted here, where Handles is a complete type, because unique_ptr needs that to delete it.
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
    std::string missing;
    const CurlLibrary* curl = CurlLibrary::Get(missing);
    if (!curl) {
        Finish(State::Failed, missing);
        return;
    }
    // This local owns both handles until the move into m_handles at the end, so an early return
    // frees whatever was made.
    auto handles = std::make_unique<Handles>(*curl);
    handles->multi = curl->multi_init();
    handles->easy = curl->easy_init();
    if (!handles->multi || !handles->easy) {
        Finish(State::Failed, "libcurl could not make a request");
        return;
    }
    CURL* easy = handles->easy;
    curl->easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // The whole request, connection included, ends by this time at the latest.
    curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimitMilliseconds));
    curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeLimitMilliseconds));
    // No signals: a timed-out name lookup must not longjmp out of our frame.
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(easy, CURLOPT_FAILONERROR, 1L);  // an HTTP error page is not "online"
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, handles->errorText);
    if (curl->multi_add_handle(handles->multi, easy) != CURLM_OK) {
        Finish(State::Failed, "libcurl could not start the request");
        return;
    }
    m_handles = std::move(handles);
    m_state = State::Running;
}

WebRequest::State WebRequest::Poll() {
    if (m_state != State::Running || !m_handles) return m_state;
    const CurlLibrary& curl = m_handles->curl;
    int running = 0;
    if (curl.multi_perform(m_handles->multi, &running) != CURLM_OK) {
        Finish(State::Failed, "libcurl stopped the request");
        return m_state;
    }
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(m_handles->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        // Read before Finish frees the easy handle. A 404 ends as Failed with HttpStatus() still
        // giving 404.
        curl.easy_getinfo(m_handles->easy, CURLINFO_RESPONSE_CODE, &m_status);
        if (result == CURLE_OK) {
            Finish(State::Succeeded, {});
        } else {
            // Copied into a string of its own, since Finish destroys the buffer before it stores
            // the message.
            const std::string detail =
                m_handles->errorText[0] ? m_handles->errorText : curl.easy_strerror(result);
            Finish(State::Failed, detail);
        }
        return m_state;
    }
    return m_state;
}

void WebRequest::Abandon() {
    m_handles.reset();
    // A finished request keeps its state and error; only a running one goes back to Idle.
    if (m_state == State::Running) m_state = State::Idle;
}

void WebRequest::Finish(State state, std::string error) {
    m_handles.reset();
    m_state = state;
    m_error = std::move(error);
}

}  // namespace rv
