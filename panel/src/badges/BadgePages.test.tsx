import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, it, vi } from "vitest";
import { BadgeDetail, BadgeGrid } from "./BadgePages.tsx";
import { type Badge, compute_badges } from "./badges.ts";

const now = Date.parse("2026-03-09T12:00:00Z");
const badges = compute_badges(
  {
    apps: [{ pairedAt: "2026-03-05T09:00:00Z" }],
    ais: [
      { id: "claude-code", name: "Claude Code" },
      { id: "codex", name: "Codex" },
    ],
    folders: 1,
    runs: [
      { at: "2026-03-02T10:00:00Z", runtime: "claude-code" },
      { at: "2026-02-24T10:00:00Z", runtime: "claude-code" },
    ],
    since: "2026-02-01T00:00:00Z",
  },
  now,
);
const one = (id: string) => badges.find((badge) => badge.id === id) as Badge;
const detail = (id: string) => render(<BadgeDetail badge={one(id)} />).container.textContent;

describe("a badge's page", () => {
  it.each([
    ["a dated badge that is earned", "apps-1", "Earned 5 Mar 2026"],
    ["an earned badge whose day is not known", "streak-2", "Earned"],
    ["the three-apps milestone with one app paired", "apps-3", "1 of 3 apps"],
    ["a milestone that needs one", "folders-1", "Earned"],
    ["a collectable not earned", "night-owl", "Not yet"],
    ["a first task not done", "met-codex", "Not yet"],
    ["a year on its way", "one-year", "36 of 365 days"],
  ])("shows %s", (_, id, standing) => {
    expect(detail(id)).toContain(standing);
    expect(screen.getByRole("heading").textContent).toBe(one(id).name);
  });

  it("keeps an AI's name out of translation, in its name and its line", () => {
    const { container } = render(<BadgeDetail badge={one("met-claude-code")} />);
    const kept = [...container.querySelectorAll("[translate=no]")].map((element) => element.textContent);
    expect(kept).toEqual(["Claude Code", "Claude Code"]);
    expect(container.querySelector(".bdg-about")?.textContent).toBe(
      "Claude Code did its first task for one of your apps.",
    );
  });

  it("tilts a large medal with the pointer, and not a small one", () => {
    const { container } = render(<BadgeDetail badge={one("apps-1")} />);
    const medal = container.querySelector<SVGSVGElement>(".bdg-l");
    if (!medal) throw new Error("no large medal");
    medal.getBoundingClientRect = () => DOMRect.fromRect({ x: 0, y: 0, width: 200, height: 200 });
    fireEvent.pointerMove(medal, { clientX: 200, clientY: 0 });
    expect([medal.style.getPropertyValue("--ry"), medal.style.getPropertyValue("--rx")]).toEqual([
      "12.00deg",
      "12.00deg",
    ]);
    fireEvent.pointerLeave(medal);
    expect(medal.style.getPropertyValue("--ry")).toBe("");
    expect(medal.classList.contains("is-hex")).toBe(false);
  });
});

describe("the badges page", () => {
  it("sums up what is earned, groups the badges in order, and opens one", () => {
    const onOpen = vi.fn();
    const { container } = render(<BadgeGrid badges={badges} onOpen={onOpen} />);
    const earned = badges.filter((badge) => badge.earned).length;
    expect(container.querySelector(".bdg-count")?.textContent).toBe(`${earned} of ${badges.length} earned`);
    expect(container.querySelectorAll(".bdg-fan .bdg-medal")).toHaveLength(3);
    const groups = screen.getAllByRole("region");
    expect(groups.map((group) => within(group).getByRole("heading").textContent)).toEqual([
      "Milestones",
      "Collectables",
      "Challenges",
    ]);
    expect(groups.map((group) => group.querySelector(".bdg-tally")?.textContent)).toEqual(["4/12", "2/7", "0/3"]);
    fireEvent.click(screen.getByRole("button", { name: "3 apps" }));
    expect(onOpen).toHaveBeenCalledWith("apps-3");
    expect(screen.getByRole("button", { name: "First app Earned" })).toBeTruthy();
  });

  it("leaves out a group that has no badge", () => {
    render(<BadgeGrid badges={badges.filter((badge) => badge.kind !== "collectables")} onOpen={() => {}} />);
    expect(screen.queryByRole("heading", { name: "Collectables" })).toBeNull();
  });
});
