/*
 * Checks that the context carries the package's details and that a malformed version is refused
 * with a message naming it.
 */
#include "app/build_context.hpp"

#include <gmock/gmock.h>

namespace korvi {
namespace {

TEST(Context, CarriesThePackageAndEndsTheStartOnAVersionThatDoesNotRead) {
  const auto context = build_context({});
  ASSERT_TRUE(context) << context.error();
  EXPECT_EQ(context->version, program_version);
  EXPECT_EQ(context->package.version, Version::parse(program_version));
  EXPECT_EQ(context->package.name, "Korvi");
  EXPECT_EQ(context->package.description, "Use the AI you already pay for");
  EXPECT_EQ(context->package.package_name, "korvi-connect");

  // Too few parts, too many, a leading letter and a leading zero each make it unreadable.
  for (const auto* version : {"", "0.1", "0.1.47.2", "v0.1.47", "0.01.47"})
    EXPECT_EQ(build_context({}, version), refuse(fmt::format("the version {} is no semantic version", version)));
}

}  // namespace
}  // namespace korvi
