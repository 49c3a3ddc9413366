// An HTTP server on loopback, for the real curl to talk to. It serves while the test runs its tasks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/pipe.hpp"

namespace korvi {

class HttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // the path and the query, as sent
    std::string body;
  };

  struct Response {
    std::string body;
    int status = 200;
    // Each ends with "\r\n". No length is announced unless it is among them: the body ends with the connection.
    std::string headers;
    bool stays_open = false;  // until the client hangs up
  };

  explicit HttpServer(Tasks& tasks);

  // Such as "http://127.0.0.1:4711".
  std::string origin() const;

  std::function<Response(const Request&)> respond = [](const Request&) { return Response{.status = 404}; };
  std::vector<Request> requests;
  int hang_ups = 0;  // of connections that stayed open

 private:
  Task<> accept();
  Task<> serve(asio::ip::tcp::socket socket);

  asio::ip::tcp::acceptor acceptor_;
};

}  // namespace korvi
