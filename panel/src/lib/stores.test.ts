import { act, renderHook } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { closeOffer, readClosedOffers } from "./closedOffers.ts";

function loadWith(stored: Record<string, string>) {
  for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
  vi.resetModules();
  return import("./stores.ts");
}

const elsewhere = (key: string, newValue: string | null) =>
  act(() => void dispatchEvent(new StorageEvent("storage", { key, newValue })));

test("stores start from what is allowed, and all but usage follow another window", async () => {
  const stores = await loadWith({ "korvi.clean.dark": "on", "korvi.clean.head": "pink", "korvi.usageShown": "?" });
  const { result } = renderHook(() => [stores.useDarkMode(), stores.useHeaderColour(), stores.useUsageShown()[0]]);
  expect(result.current).toEqual([true, "white", true]);

  renderHook(stores.useDarkMode).unmount();
  await elsewhere("korvi.clean.dark", null);
  await elsewhere("korvi.clean.head", "lime");
  await elsewhere("korvi.usageShown", "left");
  expect(result.current).toEqual([false, "lime", true]);
});

test.each([
  ["not JSON", []],
  ['{"ai":1}', []],
  ['["apps",3,null]', ["apps"]],
])("closed offers stored as %s", (stored, keys) => {
  localStorage.setItem("korvi.clean.offers", stored);
  expect(readClosedOffers()).toEqual(keys);
});

test("the older marker counts as a closed offer, and no key is written twice", () => {
  localStorage.setItem("korvi.clean.offer", "closed");
  localStorage.setItem("korvi.clean.offers", '["apps"]');
  expect(closeOffer("apps")).toEqual(["apps", "ai"]);
  expect(localStorage.getItem("korvi.clean.offers")).toBe('["apps","ai"]');
});
