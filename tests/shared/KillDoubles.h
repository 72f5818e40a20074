#pragma once
// Stand-ins for the kill's questions and log, for the tests of the kill, on
// either side: the questions answer as told and remember what they were asked,
// the log keeps its lines.

#include "process/KillProcedure.h"

#include <string>
#include <vector>

class AnsweringQuestions : public KillQuestions {
  public:
    explicit AnsweringQuestions(bool answer = true)
        : criticalAnswer(answer), forcedAnswer(answer) {}

    bool criticalAnswer;
    bool forcedAnswer;
    // "critical <name> <pid> <kind>" or "forced <name>", in order.
    std::vector<std::string> asked;

    bool ConfirmCriticalKill(const std::string& name, ProcessId pid, CriticalKind kind) override {
        asked.push_back("critical " + name + " " + std::to_string(pid) + " " +
                        std::to_string(static_cast<int>(kind)));
        return criticalAnswer;
    }
    bool ConfirmForcedKill(const std::string& name) override {
        asked.push_back("forced " + name);
        return forcedAnswer;
    }
};

class RecordingLog : public KillLog {
  public:
    std::vector<std::string> lines;
    void Entry(const std::string& text) override { lines.push_back(text); }
};
