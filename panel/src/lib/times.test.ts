import { describe, expect, it } from "vitest";
import { clockTime, dayLabel, longDate, mediumDate, shortDate } from "./times.ts";

const engine = (options: Intl.DateTimeFormatOptions) => new Intl.DateTimeFormat("en-US", options);

describe("dates, as the engine's English calendar writes them", () => {
  // Every month, single and double digits, both ends of a day, and a year on each side of the millennium.
  const times = [
    ...Array.from({ length: 12 }, (_, month) => new Date(2026, month, 1 + month * 2, month * 2, month * 5).getTime()),
    new Date(2026, 11, 31, 23, 59).getTime(),
    new Date(1999, 0, 9, 0, 0).getTime(),
  ];
  it.each(times)("at %d", (time) => {
    expect(clockTime(time)).toBe(engine({ hour: "2-digit", minute: "2-digit", hourCycle: "h23" }).format(time));
    expect(shortDate(time)).toBe(engine({ day: "numeric", month: "short" }).format(time));
    expect(mediumDate(time)).toBe(engine({ day: "numeric", month: "short", year: "numeric" }).format(time));
    expect(longDate(time)).toBe(engine({ day: "numeric", month: "long", year: "numeric" }).format(time));
  });

  it("nothing for a time that isn't one", () => {
    for (const format of [clockTime, shortDate, mediumDate, longDate]) expect(format("no time")).toBe("");
  });

  it("names today and yesterday, and writes other days out", () => {
    const now = new Date();
    const before = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 5, 12);
    expect(dayLabel(now.getTime())).toBe("Today");
    expect(dayLabel(new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 12).getTime())).toBe("Yesterday");
    expect(dayLabel(before.getTime())).toBe(engine({ day: "numeric", month: "long" }).format(before));
  });
});
