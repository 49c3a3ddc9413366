// What the page may and may not do.
import { once } from "node:events";
import { mkdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { join } from "node:path";
import { expect, onTestFinished, test, vi } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi, releaseProgram } from "../support/korvi.ts";
import { freePort, WebDriver } from "../support/webdriver.ts";

test("commands answer, and bad calls get their exact refusals", async () => {
  const korvi = await Korvi.start(await Desktop.start());
  const notice = { id: "n", title: "t", body: "b", thread: "x", category: "c" };

  const answers: [string, unknown, unknown][] = [
    ["tint", undefined, null],
    ["tint", { hex: "#0a0a0c", more: 1 }, null],
    ["notice_setup", { categories: [{ id: "c", actions: [{ id: "a", label: "A" }] }] }, "unavailable"],
    ["notice_post", { notice }, null],
    ["notice_post", { notice: ["n", "t", "b", null, "x", "c"] }, null],
    ["notice_withdraw", { ids: ["never"] }, null],
  ];
  for (const [name, args, answer] of answers) expect(await korvi.invoke(name, args), name).toEqual(answer);

  const invalid = (key: string, name: string, reason: string) =>
    `invalid args \`${key}\` for command \`${name}\`: ${reason}`;
  const refusals: [string, unknown, string][] = [
    ["Tint", {}, "Command Tint not found"],
    ["tint ", {}, "Command tint  not found"],
    ["plugin:window|set_size", {}, "Command plugin:window|set_size not allowed by ACL"],
    ["plugin:event|emit", {}, "Command plugin:event|emit not allowed by ACL"],
    ["guide_mode", [true], "command guide_mode missing required key on"],
    ["guide_mode", { on: "yes" }, invalid("on", "guide_mode", 'invalid type: string "yes", expected a boolean')],
    ["open_url", { url: null }, invalid("url", "open_url", "invalid type: unit value, expected a string")],
    ["notice_setup", { categories: [{ id: "c" }] }, invalid("categories", "notice_setup", "missing field `actions`")],
    [
      "notice_post",
      { notice: { ...notice, thread: undefined } },
      invalid("notice", "notice_post", "missing field `thread`"),
    ],
    ["keep_awake", {}, "Keeping the computer awake is only on macOS for now."],
    ["open_url", { url: "http://a.example" }, "Only https links are opened from here."],
  ];
  for (const [name, args, refusal] of refusals) await expect(korvi.invoke(name, args)).rejects.toBe(refusal);

  const refusalOf = (call: string) => korvi.page.evaluate(`return ${call}.then(() => "answered", String)`);
  expect(await refusalOf("korvi.invoke('tint', new Uint8Array(3))")).toBe(
    "command tint expected a value for key hex but the IPC call used a bytes payload",
  );
  expect(await refusalOf("korvi.invoke('tint', JSON.parse('['.repeat(3000) + ']'.repeat(3000)))")).toMatch(
    /too deeply/,
  );
  expect(await refusalOf("korvi.invoke('tint', { hex: '\\ud800' })")).toMatch(/couldn't be read/);
  // A page's script may send what JSON.stringify never writes: a key given twice, which is refused, not read last-wins.
  const sentAs = (text: string) =>
    korvi.page.evaluate(
      `const stringify = JSON.stringify;
       JSON.stringify = () => { JSON.stringify = stringify; return args[0]; };
       return korvi.invoke("tint").then(() => "answered", String);`,
      text,
    );
  const twice: [string, string][] = [
    [
      '{"name":"set_policy","arguments":{"change":{"kind":"browser","on":true,"kind":"preset","preset":"careful"}}}',
      invalid("change", "set_policy", "duplicate field `kind`"),
    ],
    ['{"name":"guide_mode","arguments":{"on":true,"on":false}}', invalid("on", "guide_mode", "duplicate field `on`")],
    ['{"name":"tint","arguments":{"more":1,"more":2}}', "answered"],
  ];
  for (const [text, said] of twice) expect(await sentAs(text), text).toBe(said);
  // Any frame can reach the bridge's addresses; without the page's key, nothing is done.
  const sentBare = (path: string, method: string, body?: string) =>
    korvi.page.evaluate(
      `const answer = await fetch(args[0], { method: args[1], body: args[2] });
       return [answer.status, await answer.text()]`,
      path,
      method,
      body,
    );
  const own = "Only Korvi's own panel may send commands.";
  const bare: [string, string, string | undefined][] = [
    ["/.bridge/call", "POST", '{"name":"quit"}'],
    ["/.bridge/call", "POST", ""],
    ["/.bridge/call", "GET", undefined],
    ["/.bridge/events", "POST", "0123"],
    ["/.bridge/events", "GET", undefined],
  ];
  for (const [path, method, body] of bare)
    expect(await sentBare(path, method, body), `${method} ${path}`).toEqual([method === "GET" ? 405 : 422, own]);
  expect(await korvi.invoke("detach")).toBeNull();
});

test("the page runs no inline script, reaches no other address and goes nowhere", async () => {
  const requests: unknown[] = [];
  const server = createServer((request, response) => response.end(String(requests.push(request.url))));
  await once(server.listen(0, "127.0.0.1"), "listening");
  onTestFinished(() => void server.close());
  const elsewhere = `http://127.0.0.1:${(server.address() as AddressInfo).port}/`;
  const { page } = await Korvi.start(await Desktop.start());

  await page.evaluate(
    `window.blocked = new Set();
     document.addEventListener("securitypolicyviolation", (event) => blocked.add(event.effectiveDirective));
     const add = (tag, values) => document.body.appendChild(Object.assign(document.createElement(tag), values));
     add("script", { textContent: "window.ran = true" });
     add("img", { src: args[0] });
     add("iframe", { src: args[0] });
     await add("img", { src: "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg'/>" }).decode();
     await fetch(args[0]).catch(() => {});
     open(args[0]);
     add("a", { href: args[0], target: "_blank" }).click();
     location.href = args[0];`,
    elsewhere,
  );
  await expect
    .poll(() => page.evaluate("return [...blocked].sort()"))
    .toEqual(["connect-src", "frame-src", "img-src", "script-src-elem"]);
  expect(await page.evaluate("await korvi.invoke('detach'); return [window.ran ?? false, location.href]")).toEqual([
    false,
    "panel://localhost/index.html",
  ]);
  expect(await page.evaluate("return document.getElementById('root').offsetHeight")).toBe(740);
  expect(requests).toEqual([]);
});

test("the page stays light on a dark desktop, and its storage outlasts the program", async () => {
  const desktop = await Desktop.start();
  const settings = join(desktop.home, ".config/gtk-3.0");
  mkdirSync(settings, { recursive: true });
  writeFileSync(
    join(settings, "settings.ini"),
    "[Settings]\ngtk-theme-name=Adwaita-dark\ngtk-application-prefer-dark-theme=1\n",
  );
  const first = await Korvi.start(desktop);
  expect(await first.page.evaluate("return matchMedia('(prefers-color-scheme: dark)').matches")).toBe(false);
  await first.page.evaluate("localStorage.setItem('korvi.kept', 'yes'); await korvi.invoke('detach')");
  first.process.kill();
  await once(first.process, "close");

  const second = await Korvi.start(desktop);
  expect(await second.page.evaluate("return localStorage.getItem('korvi.kept')")).toBe("yes");
});

test("WebDriver cannot attach without KORVI_AUTOMATION", async () => {
  const desktop = await Desktop.start();
  const port = await freePort();
  desktop.spawn(releaseProgram, [], { env: { WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${port}` } });
  await desktop.waitForWindow("^Korvi$");
  // The driver waits for ever for a program that offers no automation, so a program that does sets the pace.
  const attached = vi.fn();
  WebDriver.attach(desktop, port).then(attached, () => {});
  await Korvi.start(await Desktop.start());
  expect(attached).not.toHaveBeenCalled();
});
