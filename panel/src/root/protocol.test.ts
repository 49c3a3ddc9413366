import { expect, test } from "vitest";
import table from "../../../src/app/command_table.cpp?raw";
import protocol from "./protocol.ts?raw";

const found = (text: string, pattern: RegExp) => Array.from(text.matchAll(pattern), ([, ...groups]) => groups);

test("the panel and the program know the same commands, with the same argument keys", () => {
  const program = found(table, /table\.(?:task|main_thread)\(\s*"(\w+)",([^;]*);/g).map(([name, rest = ""]) => [
    name,
    found(rest, /"(\w+)"/g)
      .flat()
      .sort(),
  ]);
  const panel = found(protocol, /^ {2}(\w+)\((?:args\??: \{([^}]*)\})?\)/gm).map(([name, members = ""]) => [
    name,
    found(members, /(\w+)\??:/g)
      .flat()
      .sort(),
  ]);
  expect(Object.fromEntries(program)).toEqual(Object.fromEntries(panel));
  expect(panel).toHaveLength(93);
});
