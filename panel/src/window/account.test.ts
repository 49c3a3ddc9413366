import { expect, it } from "vitest";
import { sampleOwner } from "../../gallery/samples.ts";
import { displayName } from "./account.tsx";

it.each([
  [sampleOwner({ email: "ada.king-lovelace@example.com" }), "Ada King Lovelace"],
  // A profile kept on this computer is signed in, but has no e-mail.
  [sampleOwner({ email: undefined }), "You"],
  [sampleOwner({ signedIn: false }), null],
])("names the account of %o as %s", (owner, name) => {
  expect(displayName(owner)).toBe(name);
});
