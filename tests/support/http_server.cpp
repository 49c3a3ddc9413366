/*
 * Serves HTTP on the loopback address for tests, one request to a connection. Each request is
 * recorded before respond is asked for the answer, and the connection then closes unless the
 * answer wants it held open.
 */
#include "support/http_server.hpp"

#include "base/text.hpp"

namespace korvi {

// Port 0 lets the system pick a free one, which origin reads back.
HttpServer::HttpServer(Tasks& tasks) : acceptor_(tasks.loop(), {asio::ip::address_v4::loopback(), 0}) {
  tasks.spawn(accept());
}

std::string HttpServer::origin() const { return fmt::format("http://127.0.0.1:{}", acceptor_.local_endpoint().port()); }

Task<> HttpServer::accept() {
  while (true) {
    auto [error, socket] = co_await acceptor_.async_accept(with_error);
    if (error) co_return;
    // Served on its own, so a connection held open does not block the next.
    spawn(acceptor_.get_executor(), serve(std::move(socket)));
  }
}

Task<> HttpServer::serve(asio::ip::tcp::socket socket) {
  std::string bytes;
  const auto [error, head_size] =
      co_await asio::async_read_until(socket, asio::dynamic_buffer(bytes), "\r\n\r\n", with_error);
  if (error) co_return;

  constexpr std::string_view length_header = "Content-Length: ";
  const auto announced = bytes.find(length_header);
  // Only a length found within the head counts, not the same words in a body. A head of 100 bytes
  // announcing 20 gives 120, and the read below fills up to that, counting body bytes that came
  // with the head.
  const auto size =
      head_size + (announced < head_size ? std::stoul(bytes.substr(announced + length_header.size())) : 0);
  co_await asio::async_read(socket, asio::dynamic_buffer(bytes, size), with_error);

  const auto words = split(bytes, ' ');
  const auto response =
      respond(requests.emplace_back(std::string(words[0]), std::string(words[1]), bytes.substr(head_size)));
  const auto text =
      fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n{}\r\n{}", response.status, response.headers, response.body);
  co_await asio::async_write(socket, asio::buffer(text), with_error);
  if (!response.stays_open) co_return;
  // The socket turns readable when the other side closes, which is what is counted.
  co_await socket.async_wait(asio::socket_base::wait_read, with_error);
  ++hang_ups;
}

}  // namespace korvi
