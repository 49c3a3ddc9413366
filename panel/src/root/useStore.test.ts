import { expect, test, vi } from "vitest";
import { refusing, settle } from "../../fakeBridge.ts";
import { focusWindow, renderFeature } from "../../renderFeature.ts";
import { builtinCatalogue } from "../store/builtinCatalogue.ts";
import { useStore } from "./useStore.ts";

test("only an answer with usable listings replaces the catalogue and its sections", async () => {
  const listings = [{ id: "notes", name: "Notes" }];
  const sections = [{ id: "all", kind: "all", title: "All apps" }];
  const shown = { catalog: listings, exploreSections: sections };
  const panel = await renderFeature(useStore, { store_listings: { listings: [], sections } });
  expect(panel.now().props).toEqual({ catalog: builtinCatalogue, exploreSections: null });

  for (const [answer, props] of [
    [{ listings, sections }, shown],
    [{ listings: [] }, shown],
    [{ listings: [null, { id: "nameless" }] }, shown],
    [refusing("Offline."), shown],
    [{ listings }, { catalog: listings, exploreSections: null }],
  ]) {
    panel.answers.store_listings = answer;
    await panel.run(({ reload }) => reload());
    expect(panel.now().props).toEqual(props);
  }
});

test("focus asks at most once in 20 seconds, and the timer every 5 minutes", async () => {
  vi.useFakeTimers();
  const panel = await renderFeature(useStore);
  const asks = () => panel.sent("store_listings").length;
  await settle(19_999);
  await focusWindow();
  expect(asks()).toBe(1);
  await settle(1);
  await focusWindow();
  await focusWindow();
  expect(asks()).toBe(2);
  await settle(280_000);
  expect(asks()).toBe(3);
});

test("the store's answer is read before it is shown: unsafe pictures, repeats and unknown sections stay out", async () => {
  const panel = await renderFeature(useStore, {
    store_listings: {
      listings: [
        { id: "notes", name: "Notes", icon: "javascript:alert(1)", blurb: 7, shots: ["http://x.example/a.png"] },
        { id: "notes", name: "Notes again" },
      ],
      sections: [{ kind: "carousel" }, { kind: "shelf", title: "Picks", listingIds: ["notes", 3] }],
    },
  });
  expect(panel.now().props).toEqual({
    catalog: [{ id: "notes", name: "Notes", shots: [] }],
    exploreSections: [{ id: "shelf", kind: "shelf", title: "Picks", listingIds: ["notes"] }],
  });
});
