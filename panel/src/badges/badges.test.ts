import { afterAll, describe, expect, it, vi } from "vitest";
import { type Badge, type BadgeInputs, compute_badges, latestEarned, weeksInARow } from "./badges.ts";

// Days and weeks are local: a zone whose clocks change shows what a count in fixed hours would get wrong.
const zone = vi.hoisted(() => {
  const was = process.env.TZ;
  process.env.TZ = "Europe/Berlin";
  return was;
});
afterAll(() => {
  process.env.TZ = zone;
});

/** A local time in Berlin. */
const at = (year: number, month: number, day: number, hour = 12, minute = 0) =>
  new Date(year, month - 1, day, hour, minute);
const iso = (date: Date) => date.toISOString();

const none: BadgeInputs = { apps: [], ais: [], folders: 0, runs: [], since: null };
const runsAt = (...dates: Date[]) => dates.map((date) => ({ at: iso(date), runtime: "claude-code" }));
const badge = (badges: Badge[], id: string) => {
  const found = badges.find((one) => one.id === id);
  if (!found) throw new Error(`no badge ${id}`);
  return found;
};

describe("weeks in a row", () => {
  it.each([
    [
      "across the change to summer time",
      at(2026, 4, 1),
      [at(2026, 3, 30, 0, 30), at(2026, 3, 23, 0, 15), at(2026, 3, 16)],
    ],
    ["across the change back", at(2026, 10, 28), [at(2026, 10, 26, 0, 10), at(2026, 10, 19, 0, 20), at(2026, 10, 12)]],
    [
      "from last week while this one has none yet",
      at(2026, 3, 2, 9),
      [at(2026, 2, 27), at(2026, 2, 18), at(2026, 2, 11)],
    ],
    [
      "on a Sunday night, whose week began on Monday",
      at(2026, 3, 29, 23, 30),
      [at(2026, 3, 23, 0, 5), at(2026, 3, 22, 23, 55), at(2026, 3, 9)],
    ],
  ])("are three %s", (_, now, runs) => {
    expect(
      weeksInARow(
        runs.map((date) => date.getTime()),
        now.getTime(),
      ),
    ).toBe(3);
  });

  it("stops at the first week without a run", () => {
    const runs = [at(2026, 3, 4), at(2026, 2, 25), at(2026, 2, 11)].map((date) => date.getTime());
    expect(weeksInARow(runs, at(2026, 3, 5).getTime())).toBe(2);
    expect(weeksInARow(runs, at(2026, 3, 18).getTime())).toBe(0);
  });

  it("earns the streak's milestones up to their thresholds", () => {
    const weeks = Array.from({ length: 5 }, (_, back) => at(2026, 10, 28 - 7 * back));
    const badges = compute_badges({ ...none, runs: runsAt(...weeks) }, at(2026, 10, 29).getTime());
    expect(badge(badges, "streak-4")).toMatchObject({ earned: true, metal: "silver", band: "4", at: null });
    expect(badge(badges, "streak-8")).toMatchObject({ earned: false, have: 5, need: 8, unit: "weeks" });
  });
});

describe("the collectables", () => {
  const now = at(2026, 6, 30).getTime();
  it.each([
    ["04:59", at(2026, 6, 3, 4, 59), { "night-owl": true, "early-bird": false }],
    ["05:00", at(2026, 6, 3, 5, 0), { "night-owl": false, "early-bird": true }],
    ["07:00", at(2026, 6, 3, 7, 0), { "night-owl": false, "early-bird": false }],
  ])("a run at %s in local time", (_, start, earned) => {
    const badges = compute_badges({ ...none, runs: runsAt(start) }, now);
    for (const [id, yes] of Object.entries(earned)) expect(badge(badges, id).earned).toBe(yes);
  });

  it("dates each by the first run of its kind, and ignores runs whose time does not parse", () => {
    const runs = [
      { at: "not a time", runtime: "codex" },
      { at: iso(at(2026, 6, 7, 3)), runtime: "codex" },
      { at: iso(at(2026, 6, 6, 10)), runtime: "codex" },
      { at: iso(at(2026, 6, 20, 2)), runtime: "ollama" },
    ];
    const ais = [
      { id: "codex", name: "Codex" },
      { id: "ollama", name: "Ollama" },
      { id: "aider", name: "Aider" },
    ];
    const badges = compute_badges({ ...none, ais, runs }, now);
    expect(badge(badges, "weekender").at).toBe(iso(at(2026, 6, 6, 10)));
    expect(badge(badges, "night-owl").at).toBe(iso(at(2026, 6, 7, 3)));
    expect(badge(badges, "met-codex")).toMatchObject({ earned: true, hue: "ink", name: "Codex", ai: "Codex" });
    expect(badge(badges, "met-ollama")).toMatchObject({ at: iso(at(2026, 6, 20, 2)), hue: "teal" });
    expect(badge(badges, "met-aider")).toMatchObject({ earned: false, hue: "violet", have: 0, need: 1 });
    expect(badge(badges, "met-aider").about).toBe("Aider did its first task for one of your apps.");
  });

  it.each([
    ["in 2026", iso(at(2026, 12, 31, 23, 30)), true],
    ["in 2027 here, though still 2026 in UTC", "2026-12-31T23:30:00Z", false],
    ["in 2027", iso(at(2027, 2, 1)), false],
    ["on an unknown day", "never", false],
  ])("a founding member is an account made by the end of 2026: one made %s", (_, since, earned) => {
    expect(badge(compute_badges({ ...none, since }, at(2028, 1, 1).getTime()), "founding").earned).toBe(earned);
  });

  it("counts a year's days, and is earned once a year has passed", () => {
    const since = iso(at(2026, 1, 10));
    expect(badge(compute_badges({ ...none, since }, at(2026, 3, 1).getTime()), "one-year")).toMatchObject({
      earned: false,
      have: 50,
      need: 365,
      unit: "days",
    });
    const year = badge(compute_badges({ ...none, since }, at(2027, 2, 1).getTime()), "one-year");
    expect(year).toMatchObject({ earned: true, have: 365, band: "1 yr" });
    expect(badge(compute_badges({ ...none, since: null }, at(2027, 2, 1).getTime()), "one-year").have).toBe(0);
  });
});

describe("the month challenges", () => {
  it("are always this month and the two before it, across the turn of the year", () => {
    const months = compute_badges(none, at(2027, 1, 4).getTime()).filter(({ kind }) => kind === "challenges");
    expect(months.map(({ id, name, band, hue }) => [id, name, band, hue])).toEqual([
      ["month-2027-1", "January 20 days", "2027", "blue"],
      ["month-2026-12", "December 20 days", "2026", "orange"],
      ["month-2026-11", "November 20 days", "2026", "pink"],
    ]);
    expect(months[0]?.about).toBe("Your computer on for your apps on twenty days of January.");
  });

  it("count the days of the month in local time, each once", () => {
    // Twenty March days, the one whose clocks went forward among them; a run just after midnight belongs to its day.
    const days = Array.from({ length: 20 }, (_, day) => at(2026, 3, 10 + day, 0, 20));
    const twice = [...days, at(2026, 3, 29, 23, 50), at(2026, 3, 31, 0, 5)];
    const march = badge(compute_badges({ ...none, runs: runsAt(...twice) }, at(2026, 4, 2).getTime()), "month-2026-3");
    expect(march).toMatchObject({ earned: true, have: 20, need: 20 });
    const fewer = badge(
      compute_badges({ ...none, runs: runsAt(...days.slice(1)) }, at(2026, 3, 31).getTime()),
      "month-2026-3",
    );
    expect(fewer).toMatchObject({ earned: false, have: 19 });
  });
});

describe("the milestones", () => {
  it("date the apps by their pairings, and give each threshold its metal", () => {
    const apps = ["2026-03-05T10:00:00Z", "2026-01-02T10:00:00Z", null, "2026-02-01T10:00:00Z"].map((pairedAt) => ({
      pairedAt,
    }));
    const badges = compute_badges({ ...none, apps, folders: 2 }, at(2026, 4, 1).getTime());
    expect(badge(badges, "apps-1")).toMatchObject({ name: "First app", metal: "bronze", at: "2026-01-02T10:00:00Z" });
    expect(badge(badges, "apps-3")).toMatchObject({ name: "3 apps", metal: "silver", at: "2026-03-05T10:00:00Z" });
    expect(badge(badges, "apps-5")).toMatchObject({ earned: false, have: 4, need: 5, metal: "gold", at: null });
    expect(badge(badges, "apps-10").metal).toBe("platinum");
    expect(badge(badges, "folders-1")).toMatchObject({ name: "House rules", earned: true });
    expect(badge(badges, "folders-3")).toMatchObject({ name: "3 folders", have: 2 });
  });

  it("come first, then the collectables, then the challenges; the latest three earned lead the summary", () => {
    const badges = compute_badges(
      {
        apps: [{ pairedAt: "2026-01-02T10:00:00Z" }],
        ais: [
          { id: "claude-code", name: "Claude Code" },
          { id: "codex", name: "Codex" },
        ],
        folders: 0,
        runs: runsAt(at(2026, 3, 7, 4)),
        since: "2026-01-01T09:00:00Z",
      },
      at(2026, 3, 9).getTime(),
    );
    const kinds = badges.map(({ kind }) => kind);
    expect(kinds.indexOf("collectables")).toBe(12);
    expect(kinds.lastIndexOf("milestones")).toBe(11);
    expect(kinds.slice(-3)).toEqual(["challenges", "challenges", "challenges"]);
    expect(latestEarned(badges).map(({ id }) => id)).toEqual(["met-claude-code", "night-owl", "weekender"]);
    expect(latestEarned(badges.filter(({ id }) => ["ais-2", "founding"].includes(id))).map(({ id }) => id)).toEqual([
      "founding",
      "ais-2",
    ]);
  });
});
