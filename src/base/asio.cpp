// Asio's own implementation, compiled here once instead of in every file.
#include <boost/asio/impl/src.hpp>
