#pragma once

#include "support/board_test.h"

namespace korvel {

// A game whose stand-in records every request and outlives its runs.
class ServerTest : public BoardTest {
 protected:
  ServerTest() {
    server.RecordRequests();
    GivenProfile();
  }

  static std::string Route(const std::string& route) { return "/users/app/v2/" + route; }
  static std::string Token() { return CurrentProfile().NewOnline.token.toStdString(); }

  static std::vector<std::string> NamesOf(const standin::Pairs& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    return names;
  }

  std::size_t Count(const std::string& route) const { return server.Requests(Route(route)).size(); }
  standin::Request Last(const std::string& route) const {
    return server.Requests(Route(route)).at(Count(route) - 1);
  }

  // Starts with a start reply that brings no account.
  void StartUnregistered() {
    server.Answer(Route("app/init"), {200, "{}"}, 1);
    Start();
    EXPECT_EQ(Token(), "");
  }

  // Answers the common dialog, which must show `text`, and lets the game act on it.
  void AnswerDialog(Texts text, bool ok) {
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), Text(text));
    Tap(ok ? "OnOkClick" : "OnCancelClick");
    Wait(0.5);
    WaitForRequests();
  }

  void PauseAndResume() {
    Play("pause");
    WaitForRequests();
    Play("resume");
  }

  standin::StandIn& server = ShareStandIn();
};

}  // namespace korvel
