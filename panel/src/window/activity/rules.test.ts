import { describe, expect, it } from "vitest";
import { sampleEntry, samplePolicy } from "../../../gallery/samples.ts";
import { answeredFacts, askedFacts, chatSwitches, ruleOf, sharesPassport } from "./rules.ts";

describe("a decided request", () => {
  it("says what was asked, and where", () => {
    const asked = sampleEntry({ tool: "Bash", detail: "ls -la", cwd: "/home/ada/work" });
    expect(askedFacts(asked)).toEqual([
      { label: "Bash", value: "ls -la", literal: true },
      { label: "In", value: "~/work", literal: true },
    ]);
    expect(askedFacts(sampleEntry()).map(({ label, value }) => [label, value])).toEqual([
      ["Asked for", "named nothing past the tool itself"],
      ["In", "an unstated folder"],
    ]);
  });

  it("says what was answered, by whom, in which run and why, leaving out what is not known", () => {
    const denied = sampleEntry({ decision: "deny", via: "desktop", runId: "r5", reason: "Not from here." });
    expect(answeredFacts(denied).map(({ label, value }) => [label, value])).toEqual([
      ["Answer", "Denied"],
      ["Decided by", "You, in this window"],
      ["Run", "r5"],
      ["Because", "Not from here."],
    ]);
    expect(answeredFacts(sampleEntry({ decision: "allow", via: "somewhere" })).map(({ value }) => value)).toEqual([
      "Allowed",
      "somewhere",
    ]);
  });

  it.each([
    ["Bash", "Run commands", "ask"],
    ["Glob", "Read and search files", "allow"],
    ["mcp__notes", "mcp__notes", "deny"],
    ["Unnamed", null, null],
    [null, null, null],
  ])("with the tool %s falls under %s", (tool, said, bucket) => {
    const policy = samplePolicy({ denyTools: ["WebSearch", "WebFetch", "mcp__notes"] });
    const rule = ruleOf({ tool }, policy);
    expect(rule && [rule.said, rule.bucket]).toEqual(said && [said, bucket]);
  });
});

describe("what one app may do", () => {
  it("shares the passport when the app may read some of it", () => {
    const policy = samplePolicy({ passport: { notes: { read: ["me"] }, mail: { read: [] } } });
    expect(["notes", "mail", "constructor"].map((app) => sharesPassport(policy, app))).toEqual([true, false, false]);
  });

  it.each([
    [[], [false, false], [["read"], ["read", "continue"]]],
    [["read"], [true, false], [[], ["read", "continue"]]],
    [
      ["read", "continue"],
      [true, true],
      [[], ["read"]],
    ],
  ] as const)("with chats %j the switches read %j and write %j", (access, on, writes) => {
    const switches = chatSwitches(samplePolicy({ chats: { notes: [...access] } }), "notes");
    expect(switches?.map((one) => one.on)).toEqual(on);
    expect(switches?.map((one) => one.access)).toEqual(writes);
  });

  it("offers no chat switches while the rules know nothing of chats", () => {
    expect(chatSwitches({ ...samplePolicy(), chats: undefined as never }, "notes")).toBeNull();
    expect(chatSwitches(null, "notes")).toBeNull();
  });
});
