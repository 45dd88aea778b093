#pragma once
#include <curl/curl.h>

#include <string>

namespace rv {

// libcurl, opened the first time a request is made. Its own dependencies
// (TLS, Kerberos, LDAP, ...) are some thirty libraries: linked in, the
// dynamic loader would map and relocate all of them before the game's first
// line runs, for a leaderboard most starts never open.
struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    void (*easy_cleanup)(CURL* easy) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM* multi, int* queued) = nullptr;
    CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;

    // The library, opened and set up once for the whole run; nullptr, with
    // the reason in `error`, when it is missing or lacks a function.
    static const CurlLibrary* Get(std::string& error);
};

}  // namespace rv
