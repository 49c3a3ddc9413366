import { renderHook } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { fakeBridge, refusing, settle } from "../../fakeBridge.ts";
import { sampleStatus } from "../../gallery/samples.ts";
import { defaultPrefs } from "../notices/kinds.ts";
import { useCalls } from "./useCalls.ts";
import { usePanel } from "./usePanel.ts";
import { usePolicy } from "./usePolicy.ts";
import { useSignIn } from "./useSignIn.ts";
import { useUpdates } from "./useUpdates.ts";

test("a refused change is taken back and trims nothing, and its error goes with the next action", async () => {
  const { bridge, answers, sent } = fakeBridge();
  const status = sampleStatus();
  const { result } = renderHook(() => {
    const calls = useCalls();
    return { ...calls, ...usePolicy(bridge, calls, status) };
  });

  let refuse = (_: string) => {};
  answers.set_policy = () => new Promise((_, reject) => (refuse = reject));
  result.current.props.onSetDefaultModel("codex", "large");
  await settle();
  expect(result.current).toMatchObject({ busy: true, status: { policy: { defaultModels: { codex: "large" } } } });
  refuse("No.");
  await settle();
  expect(result.current.status).toBe(status);
  expect(result.current).toMatchObject({ busy: false, error: "No." });

  answers.set_policy = refusing("No.");
  await result.current.props.onSetKeepChats("words");
  expect(sent("tidy_kept_chats")).toEqual([]);
  answers.set_policy = null;
  await result.current.props.onSetKeepChats("words");
  await settle();
  expect(sent("tidy_kept_chats")).toEqual([{ erase: false }]);
  expect(result.current.error).toBeNull();
});

test("a sign-in in the browser opens its page, and a failed one stays until it is cancelled", async () => {
  const { bridge, emit, sent } = fakeBridge();
  const askHere = vi.fn();
  const { result } = renderHook(() => useSignIn(bridge, useCalls(), () => {}, askHere));
  for (const event of [{ url: "https://a.example", userCode: "X" }, { error: "No." }, { done: true }])
    await emit("korvi://signin", event);
  expect(sent("open_url")).toEqual([{ url: "https://a.example" }]);
  expect(result.current.flight).toEqual({ code: "X", url: "https://a.example", error: "No." });
  result.current.cancel();
  await settle();
  expect(result.current.flight).toBeNull();
  expect(askHere).not.toHaveBeenCalled();
});

test("a sign-in with no site to send the person to is handed to the window's own sign-in", async () => {
  const { bridge, emit, sent } = fakeBridge();
  const askHere = vi.fn();
  const { result } = renderHook(() => useSignIn(bridge, useCalls(), () => {}, askHere));
  await emit("korvi://signin", { site: null });
  expect(askHere).toHaveBeenCalledOnce();
  expect([sent("open_url"), result.current.flight]).toEqual([[], null]);
});

test("one update check runs at a time", async () => {
  const { bridge, sent } = fakeBridge({ check_for_update: "2.0.0" });
  const { result } = renderHook(() => useUpdates(bridge));
  await Promise.all([result.current.reload(), result.current.props.onCheckUpdate()]);
  await settle();
  expect(sent("check_for_update")).toHaveLength(1);
  expect(result.current.props.update).toBe("2.0.0");
  await result.current.reload();
  expect(sent("check_for_update")).toHaveLength(2);
});

test("a check by hand that finds a version makes it the update that waits", async () => {
  const { bridge } = fakeBridge({ check_for_update: "2.1.0" });
  const { result } = renderHook(() => useUpdates(bridge));
  await result.current.props.onCheckUpdate();
  await settle();
  expect(result.current.props.update).toBe("2.1.0");
});

test.each([
  ["unavailable", null, false],
  ["denied", defaultPrefs, true],
  ["granted", defaultPrefs, false],
])("notices that are %s give the window its switches or none", async (permission, notifications, blocked) => {
  const { bridge } = fakeBridge({ status: sampleStatus(), notice_setup: permission });
  const { result } = renderHook(() => usePanel(bridge));
  await settle();
  expect(result.current.windowProps).toMatchObject({ notifications, notificationsBlocked: blocked });
});

test("a notice's button acts on what the notice is about, and the onboarding's choice sets finished tasks", async () => {
  const { bridge, emit, sent } = fakeBridge({ status: sampleStatus(), notice_setup: "granted" });
  const { result } = renderHook(() => usePanel(bridge));
  await settle();
  const pressed: [id: string, action: string][] = [
    ["stopped:codex", "start"],
    ["signedout:claude-code", "signin"],
    ["unreachable", "reconnect"],
    ["unreachable", "restart"],
    ["signedout:codex", "start"],
    ["paired:ledger", "review"],
  ];
  for (const [id, action] of pressed) await emit("korvi://notice", { id, action });
  expect([sent("install_cli"), sent("sign_in"), sent("reconnect")]).toEqual([
    [{ runtime: "codex" }],
    [{ runtime: "claude-code" }],
    [undefined],
  ]);
  expect(result.current.windowProps.opensOn).toBe("apps");

  result.current.applySettings({ login: true, awake: false, notify: true, menubar: true });
  await settle();
  expect(result.current.windowProps.notifications).toEqual({ ...defaultPrefs, finished: true });
});
