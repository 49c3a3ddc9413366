import { render } from "@testing-library/preact";
import * as drawings from "lucide";
import type { ComponentChildren } from "preact";
import { expect, test } from "vitest";
import { BrowserIcon, BuilderIcon, PeopleIcon, TerminalIcon } from "../ui/icons.tsx";
import { capabilityIcon, type Fact, kindFact, listingHint, listingHost, priceFact } from "./listingFacts.tsx";

const html = (node: ComponentChildren) => render(<p>{node}</p>).container.firstElementChild?.innerHTML;
const said = (fact: Fact | null) => fact && [html(fact.value), fact.label];

test.each([
  ["14-day trial", ["<b>14 days</b>", "Free trial"]],
  ["30 day free trial", ["<b>30 days</b>", "Free trial"]],
  ["Free to start", ["<b>Free</b>", "to start"]],
  ["Free", ["<b>Free</b>", "Price"]],
  ["$5 / month", ["<b>$5</b>", "a month"]],
  ["3-daily digests", ["<b>3-daily</b>", "digests"]],
  ["  ", null],
  [undefined, null],
])("the price %j", (price, fact) => {
  expect(said(priceFact(price))).toEqual(fact);
});

test.each([
  ["Agentic browser", "Browser", BrowserIcon],
  ["Team workspace", "Team workspace", PeopleIcon],
  ["Shared WORKSPACE", "Shared WORKSPACE", PeopleIcon],
  ["App builder", "App builder", BuilderIcon],
  ["Developer platform", "Developer platform", TerminalIcon],
])("the kind %s", (kind, label, Icon) => {
  const fact = kindFact(kind);
  expect([fact?.label, html(fact?.value)]).toEqual([label, html(<Icon />)]);
});

test("a listing without a kind has no kind fact", () => {
  expect(kindFact("")).toBeNull();
});

test.each([
  ["Run commands", "all", drawings.SquareTerminal],
  ["~/Projects", "all", drawings.Folder],
  ["/srv/data", "all", drawings.Folder],
  ["Gmail connection", "all", drawings.Plug],
  ["Google Drive connection", "all", drawings.Shield],
  ["~/Projects", "fixed", drawings.Shield],
  ["constructor", "all", drawings.Shield],
] as const)("the capability %s (%s)", (words, kinds, drawing) => {
  expect(capabilityIcon(words, kinds)).toBe(drawing);
});

test("hosts and hints", () => {
  expect(["https://www.pellary.example/app", "not an address"].map(listingHost)).toEqual([
    "pellary.example",
    "not an address",
  ]);
  expect([listingHint("builder")?.startsWith("Starting from scratch?"), listingHint("toString")]).toEqual([true, null]);
});
