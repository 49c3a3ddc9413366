import { describe, expect, it } from "vitest";
import { sheetOf } from "./Confirmations.tsx";

const opener = null;

describe("the confirmation sheets", () => {
  it.each([
    [[], "Nothing is being served here right now. Your Activity record is kept."],
    [["Notes"], "Notes stops being served here and goes back to its own plan. Your Activity record is kept."],
    [
      ["Notes", "Maps", "Mail"],
      "Notes, Maps and Mail stop being served here and go back to their own plan. Your Activity record is kept.",
    ],
  ])("names the apps that a disconnect stops: %j", (serving, detail) => {
    expect(sheetOf({ kind: "disconnect", opener }, serving).detail).toBe(detail);
  });

  it("says what a pause does to the apps served now", () => {
    expect(sheetOf({ kind: "pause", opener }, ["Notes"]).detail).toBe(
      "Notes uses its own plan until you resume. Nothing is lost.",
    );
    expect(sheetOf({ kind: "pause", opener }, []).detail).toBe(
      "Nothing runs on this Mac until you resume. Nothing is lost.",
    );
  });

  it("asks for one environment's key, or for the app's", () => {
    const one = { kind: "unpair", id: "n", name: "Notes", opener } as const;
    expect(sheetOf({ ...one, environment: "development" }, []).title).toBe("Stop serving Notes (development)?");
    expect(sheetOf({ ...one, environment: null }, []).title).toBe("Stop serving Notes?");
  });

  it.each([
    ["splits", "Cmux Server", "They keep the layout they had in Cmux. Cmux quits first."],
    ["threads", "Cmux", "Each becomes a thread and uses one AI turn."],
    [null, "Rex", "Each opens in a window of its own. Rex's sessions close first."],
  ] as const)("tells how a move of %s chats goes", (shape, from, detail) => {
    const move = { kind: "moveChats", from: "b1", to: "b2", source: from, target: "Zed Server" } as const;
    const sheet = sheetOf({ ...move, count: 1, shape, opener }, []);
    expect(sheet.title).toBe("Move 1 chat to Zed?");
    expect(sheet.detail).toBe(detail);
  });
});
