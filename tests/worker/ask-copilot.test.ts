// A quick ask through the real GitHub Copilot command line, against a model stub on loopback.
import { expect, test } from "vitest";
import { installCopilot, startChatStub } from "../support/copilot.ts";
import { Machine } from "./machine.ts";

test("the real Copilot hears the conversation with Korvi's brief, is offered no tool, and its answer streams", async () => {
  const stub = await startChatStub(["Blue", ", or green."]);
  const machine = new Machine();
  machine.write("bin/.keep", "");
  installCopilot(machine.path("bin"), machine.env, stub);

  const turns = [
    { role: "you", text: "Name a colour" },
    { role: "ai", text: "Red" },
    { role: "you", text: "--another one" },
  ];
  const { lines } = machine.ask({ runtime: "copilot", model: "auto", turns });
  expect(await lines).toEqual([
    { type: "text", text: "Blue" },
    { type: "text", text: ", or green." },
    { type: "done" },
  ]);

  expect(stub.requests).toHaveLength(1);
  const [{ messages, tools }] = stub.requests as [(typeof stub.requests)[number]];
  expect(tools).toEqual([]);
  const asked = messages.filter(({ role }) => role === "user").map(({ content }) => JSON.stringify(content));
  expect(asked.join()).toContain("You have no tools here");
  expect(asked.join()).toContain("Person: Name a colour\\n\\nAssistant: Red\\n\\nPerson: --another one");
});
