#pragma once
// The maker's web site for one test: a real HTTP server on 127.0.0.1
// (version_server.py, run by the system's python3), made the test prefix's
// proxy for as long as the object lives, so that the program's own address
// reaches it and nothing leaves the machine.

#include "TestSupport.h"

#include <string>
#include <vector>

class VersionServer {
  public:
    enum class Fault { None, Silent, Stall, Reset };
    // One answer: a status with its body (for a redirect, 301 and the address it
    // points to), or, with a fault, never answering (Silent), sending a 200's
    // headers and nothing more (Stall), or resetting the connection (Reset).
    struct Answer {
        int status = 200;
        std::string body;
        Fault fault = Fault::None;
    };
    static Answer Failing(Fault fault) { return {200, {}, fault}; }

    // Answers every request with reply.
    VersionServer(const TestDirectory& dir, const std::string& reply);
    // Each request gets the next answer in turn; the last one answers every later request.
    VersionServer(const TestDirectory& dir, const std::vector<Answer>& answers);
    ~VersionServer();
    VersionServer(const VersionServer&) = delete;
    VersionServer& operator=(const VersionServer&) = delete;

    bool Running() const { return port_ != 0; }
    // The requests received so far, each with its header lines.
    std::string Requests() const;

  private:
    std::string portFile_;
    int port_ = 0;
};
