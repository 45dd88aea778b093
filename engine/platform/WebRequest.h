#pragma once
#include <memory>
#include <string>

namespace rv {

// One web GET that never blocks the frame: Start() hands the address to
// libcurl's multi interface and Poll(), called once a frame, lets it make
// whatever progress the sockets allow and returns at once. No thread of ours
// is involved. The request ends by itself after its time limit; destroying
// it (or Abandon) drops the connection cleanly at any point.
class WebRequest {
  public:
    enum class State { Idle, Running, Succeeded, Failed };

    WebRequest();
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts a GET of `url` (http or https only), replacing a request still
    // running. Fails at once, with a reason, for an address it will not fetch.
    void Start(const std::string& url, int timeLimitMilliseconds = 5000);
    // Lets the transfer progress without waiting; returns the state after it.
    State Poll();
    void Abandon();

    State GetState() const { return m_state; }
    bool IsDone() const { return m_state == State::Succeeded || m_state == State::Failed; }
    // Why the request failed, in libcurl's words; empty otherwise.
    const std::string& Error() const { return m_error; }
    long HttpStatus() const { return m_status; }

    static bool IsFetchable(const std::string& url);

  private:
    struct Handles;
    void Finish(State state, std::string error);

    std::unique_ptr<Handles> m_handles;
    State m_state = State::Idle;
    std::string m_error;
    long m_status = 0;
};

}  // namespace rv
