#pragma once
// The maker's web site for one test: a real HTTP server on 127.0.0.1
// (version_server.py, run by the system's python3), made the test prefix's
// proxy for as long as the object lives, so that the program's own address
// reaches it and nothing leaves the machine.

#include "TestSupport.h"

#include <string>
#include <utility>

class VersionServer {
  public:
    // Answers every request with reply.
    VersionServer(const TestDirectory& dir, const std::string& reply);
    // Accepts and never answers.
    static VersionServer Silent(const TestDirectory& dir);
    // Sends the headers of an answer, then nothing more.
    static VersionServer Stalling(const TestDirectory& dir);
    ~VersionServer();
    VersionServer(VersionServer&& other) noexcept
        : portFile_(std::move(other.portFile_)), port_(std::exchange(other.port_, 0)) {}

    bool Running() const { return port_ != 0; }
    // The requests received so far, each with its header lines.
    std::string Requests() const;

  private:
    // mode: the server's switch ("--silent", "--stall"), or empty to answer with reply.
    VersionServer(const TestDirectory& dir, const std::string& reply, const std::string& mode);

    std::string portFile_;
    int port_ = 0;
};
