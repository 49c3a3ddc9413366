import { describe, expect, it, vi } from "vitest";
import { isolated } from "../lib/words.ts";
import { type Answering, confirmSheet, keepSheet, sheetOf } from "./Confirmations.tsx";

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
      "Nothing runs on this computer until you resume. Nothing is lost.",
    );
  });

  it("asks for one environment's key, or for the app's", () => {
    const one = { kind: "unpair", id: "n", name: "Notes", opener } as const;
    expect(sheetOf({ ...one, environment: "development" }, []).title).toBe(
      `Stop serving ${isolated("Notes")} (development)?`,
    );
    expect(sheetOf({ ...one, environment: null }, []).title).toBe(`Stop serving ${isolated("Notes")}?`);
  });

  it.each([
    ["splits", "Cmux Server", `They keep the layout they had in ${isolated("Cmux")}. ${isolated("Cmux")} quits first.`],
    ["threads", "Cmux", "Each becomes a thread and uses one AI turn."],
    [null, "Rex", "Each opens in a window of its own. Rex's sessions close first."],
  ] as const)("tells how a move of %s chats goes", (shape, from, detail) => {
    const move = { kind: "moveChats", from: "b1", to: "b2", source: from, target: "Zed Server" } as const;
    const sheet = sheetOf({ ...move, count: 1, shape, opener }, []);
    expect(sheet.title).toBe(`Move 1 chat to ${isolated("Zed")}?`);
    expect(sheet.detail).toBe(detail);
  });
});

function answering(more: Partial<Answering["props"]> = {}) {
  const props = {
    onDisconnect: vi.fn(),
    onConfirmDisconnect: vi.fn(),
    onPause: vi.fn(async () => true),
    onSetKeepChats: vi.fn(),
    onEraseKeptChats: vi.fn(),
    onForgetApp: vi.fn(async () => true),
    onUnpairApp: vi.fn(async () => true),
    onMoveApp: vi.fn(async () => ({ chats: 3, failed: 1 })),
    ...more,
  };
  return { props, openApp: "notes", closeApp: vi.fn(), toast: vi.fn(), close: vi.fn(), note: vi.fn() };
}

describe("answering the sheets", () => {
  it("stops the copies whichever answer is given to deleting them", async () => {
    const erase = answering();
    await confirmSheet({ kind: "eraseKept", opener }, erase);
    expect(erase.props.onSetKeepChats).toHaveBeenCalledWith("off");
    expect(erase.props.onEraseKeptChats).toHaveBeenCalledOnce();
    const leave = answering();
    keepSheet({ kind: "eraseKept", opener }, leave);
    expect(leave.props.onSetKeepChats).toHaveBeenCalledWith("off");
    expect(leave.props.onEraseKeptChats).not.toHaveBeenCalled();
  });

  it("tells how many chats really moved, and which did not", async () => {
    const move = answering();
    const sheet = {
      kind: "moveChats",
      from: "b1",
      to: "b2",
      source: "Cmux Server",
      target: "Zed",
      count: 5,
      shape: null,
      opener,
    } as const;
    await confirmSheet(sheet, move);
    expect(move.note.mock.calls).toEqual([
      [{ text: `Moving 5 chats from ${isolated("Cmux")}…`, failed: false }],
      [{ text: `Moved 3 chats to ${isolated("Zed")}. 1 didn't go.`, failed: false }],
    ]);
    expect(move.props.onMoveApp).toHaveBeenCalledWith("b1", "b2", false);
  });

  it("closes the page of an app that is deleted, and keeps it for one that is only unpaired", async () => {
    const forget = answering();
    await confirmSheet({ kind: "forget", id: "notes", name: "Notes", environment: null, opener }, forget);
    expect(forget.closeApp).toHaveBeenCalledOnce();
    expect(forget.toast).toHaveBeenCalledWith(`Deleting ${isolated("Notes")}.`);
    const unpair = answering();
    await confirmSheet({ kind: "unpair", id: "notes", name: "Notes", environment: "development", opener }, unpair);
    expect(unpair.closeApp).not.toHaveBeenCalled();
    expect(unpair.props.onUnpairApp).toHaveBeenCalledWith("notes", "development");
  });
});
