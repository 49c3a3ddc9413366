// What makes the page behave as a window: dragging, focus, focus rings and its height.
import { useEffect, useRef, useState } from "preact/hooks";
import { useTimeout } from "../lib/timers.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import type { Bridge } from "./bridge.ts";
import { ignore } from "./useCalls.ts";
import { useProgramEvent } from "./useProgramEvent.ts";

const takesPresses = "button, a, input, textarea, select, label, [role='button'], [contenteditable], [data-own-drag]";

function isTextUnderPointer(element: Element, x: number, y: number): boolean {
  const style = getComputedStyle(element);
  if (["user-select", "-webkit-user-select"].some((name) => style.getPropertyValue(name) === "none")) return false;
  const node = document.caretRangeFromPoint?.(x, y)?.startContainer;
  if (!(node instanceof Text) || !node.data.trim()) return false;
  const contents = document.createRange();
  contents.selectNodeContents(node);
  return [...contents.getClientRects()].some(
    (box) => x >= box.left && x <= box.right && y >= box.top && y <= box.bottom,
  );
}

function useDragging(bridge: Bridge): void {
  const press = useRef<{ x: number; y: number } | null>(null);
  useWindowEvent("mousedown", ({ button, target, clientX: x, clientY: y }) => {
    const isEmptySpace =
      target instanceof Element && !target.closest(takesPresses) && !isTextUnderPointer(target, x, y);
    press.current = button === 0 && isEmptySpace ? { x, y } : null;
  });
  useWindowEvent("mouseup", () => {
    press.current = null;
  });
  useWindowEvent("mousemove", ({ buttons, clientX, clientY }) => {
    if (!(buttons & 1)) press.current = null;
    if (!press.current || Math.hypot(clientX - press.current.x, clientY - press.current.y) < 4) return;
    press.current = null;
    bridge.invoke("plugin:window|start_dragging").catch(ignore);
  });
}

function useFocusRings(): void {
  useEffect(() => document.body.classList.add("using-mouse"), []);
  useWindowEvent("mousedown", () => document.body.classList.add("using-mouse"));
  useWindowEvent("keydown", ({ key }) => {
    if (key === "Tab" || key.startsWith("Arrow")) document.body.classList.remove("using-mouse");
  });
}

function useAskedHeight(bridge: Bridge): void {
  const [asked, setAsked] = useState<{ height: number | null }>();
  useWindowEvent("korvi-ask-size", ({ detail }) => setAsked({ height: detail }));
  useTimeout(() => asked && bridge.invoke("ask_size", asked).catch(ignore), 60, asked ?? false);
}

export function useWindowBehaviours(bridge: Bridge): void {
  useDragging(bridge);
  useFocusRings();
  useAskedHeight(bridge);
  useProgramEvent(bridge, "window://focus", (focused) =>
    dispatchEvent(new Event(focused ? "korvi-window-back" : "korvi-window-away")),
  );
}
