#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/WebRequest.h"
#include "tests/engine/platform/LocalHttpServer.h"

namespace rv {
namespace {

using Clock = std::chrono::steady_clock;
using test::LocalHttpServer;

struct Outcome {
    WebRequest::State state;
    double seconds;  // wall time to the end
    double longestPoll;
};

// Polls once per "frame" of 5 ms, as the game loop would, serving the
// local server between frames.
Outcome RunToEnd(WebRequest& request, LocalHttpServer* server, double giveUpSeconds = 10.0) {
    const auto start = Clock::now();
    double longest = 0.0;
    while (!request.IsDone()) {
        if (server) server->Serve();
        const auto before = Clock::now();
        request.Poll();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - before).count());
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (elapsed > giveUpSeconds) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {request.GetState(), std::chrono::duration<double>(Clock::now() - start).count(), longest};
}

TEST(WebRequest, AnAnsweringServerSucceeds) {
    LocalHttpServer server;
    WebRequest request;
    request.Start(server.Url());
    EXPECT_EQ(request.GetState(), WebRequest::State::Running);
    const Outcome out = RunToEnd(request, &server);
    EXPECT_EQ(out.state, WebRequest::State::Succeeded) << request.Error();
    EXPECT_EQ(request.HttpStatus(), 200);
    EXPECT_EQ(server.Requests(), 1);
}

TEST(WebRequest, ARefusedPortFailsWithoutWaitingForTheLimit) {
    WebRequest request;
    request.Start(LocalHttpServer::RefusedUrl());
    const Outcome out = RunToEnd(request, nullptr);
    EXPECT_EQ(out.state, WebRequest::State::Failed);
    EXPECT_FALSE(request.Error().empty());
    EXPECT_LT(out.seconds, 2.0);
}

// The kernel completes the connection, the server never says a word: the
// limit ends the request, and no single poll ever waited on the socket.
TEST(WebRequest, ASilentServerFailsAtTheTimeLimitWithoutBlockingAPoll) {
    LocalHttpServer server(LocalHttpServer::Mode::Silent);
    WebRequest request;
    request.Start(server.Url(), 400);
    const Outcome out = RunToEnd(request, &server);
    EXPECT_EQ(out.state, WebRequest::State::Failed);
    EXPECT_GE(out.seconds, 0.35);
    EXPECT_LT(out.seconds, 3.0);
    EXPECT_LT(out.longestPoll, 0.05);
}

TEST(WebRequest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "", "http://", "javascript:x"}) {
        WebRequest request;
        request.Start(url);
        EXPECT_EQ(request.GetState(), WebRequest::State::Failed) << url;
    }
    EXPECT_TRUE(WebRequest::IsFetchable("HTTPS://example.org/"));
}

// Abandoning mid-transfer (the screen closed) leaves nothing running, and the
// same request can be started again.
TEST(WebRequest, AbandonedRequestsStopAndCanStartAgain) {
    LocalHttpServer silent(LocalHttpServer::Mode::Silent);
    LocalHttpServer answering;
    WebRequest request;
    request.Start(silent.Url());
    request.Poll();
    request.Abandon();
    EXPECT_EQ(request.GetState(), WebRequest::State::Idle);
    EXPECT_EQ(request.Poll(), WebRequest::State::Idle);
    request.Start(answering.Url());
    EXPECT_EQ(RunToEnd(request, &answering).state, WebRequest::State::Succeeded);
}

}  // namespace
}  // namespace rv
