import { act, renderHook } from "@testing-library/preact";
import { describe, expect, it, vi } from "vitest";
import { sampleStatus } from "../../gallery/samples.ts";
import { machineState } from "../lib/machine.ts";
import { stoppingMs, toastMs, useConnectGrace, useFold, useSlowStart, useStopping, useToast } from "./hooks.ts";
import { graceMs } from "./model.ts";

describe("the window's clocks", () => {
  it("ends the connect grace after 20 s, or at once on a connection", () => {
    vi.useFakeTimers();
    const { result, rerender } = renderHook(({ status }) => useConnectGrace(status), {
      initialProps: { status: sampleStatus({ connected: false }) },
    });
    expect(result.current).toBe(true);
    act(() => void vi.advanceTimersByTime(graceMs - 10));
    expect(result.current).toBe(true);
    act(() => void vi.advanceTimersByTime(10));
    expect(result.current).toBe(false);

    rerender({ status: sampleStatus({ running: false }) });
    rerender({ status: sampleStatus({ connected: false }) });
    expect(result.current).toBe(true);
    rerender({ status: sampleStatus() });
    expect(result.current).toBe(false);
  });

  it("keeps no grace for a worker that is paused", () => {
    vi.useFakeTimers();
    const { result, rerender } = renderHook(({ status }) => useConnectGrace(status), {
      initialProps: { status: sampleStatus({ connected: false }) },
    });
    expect(result.current).toBe(true);
    rerender({ status: sampleStatus({ connected: false, paused: true }) });
    expect(result.current).toBe(false);
  });

  it("lets the start-now actions show only after 8 s of a worker that does not start", () => {
    vi.useFakeTimers();
    const stopped = sampleStatus({ running: false });
    const { result, rerender } = renderHook(({ status }) => useSlowStart(status, machineState(status)), {
      initialProps: { status: stopped },
    });
    act(() => void vi.advanceTimersByTime(7999));
    expect(result.current).toBe(false);
    act(() => void vi.advanceTimersByTime(1));
    expect(result.current).toBe(true);
    rerender({ status: sampleStatus() });
    expect(result.current).toBe(false);
  });

  it("sends a run's stop once and reads it as stopping for 15 s", () => {
    vi.useFakeTimers();
    const onStopRun = vi.fn();
    const { result } = renderHook(() => useStopping(onStopRun));
    act(() => {
      result.current.stopRun("r1");
      result.current.stopRun("r1");
    });
    expect(onStopRun).toHaveBeenCalledTimes(1);
    expect(result.current.stopping.has("r1")).toBe(true);
    act(() => void vi.advanceTimersByTime(stoppingMs));
    expect(result.current.stopping.has("r1")).toBe(false);
  });

  it("clears the toast after 4 s", () => {
    vi.useFakeTimers();
    const { result } = renderHook(() => useToast());
    act(() => result.current[1]("Pausing this computer."));
    expect(result.current[0]).toBe("Pausing this computer.");
    act(() => void vi.advanceTimersByTime(toastMs));
    expect(result.current[0]).toBeNull();
  });
});

describe("the fold", () => {
  it("starts from storage, writes every change back and tells the program", () => {
    localStorage.setItem("korvi.folded", "1");
    const onFold = vi.fn();
    const { result } = renderHook(() => useFold(onFold));
    expect(result.current[0]).toBe(true);
    expect(onFold).toHaveBeenLastCalledWith(true);
    act(() => result.current[1](false));
    expect(localStorage.getItem("korvi.folded")).toBe("0");
    expect(onFold).toHaveBeenLastCalledWith(false);
  });

  it("is never folded where the window cannot fold", () => {
    localStorage.setItem("korvi.folded", "1");
    expect(renderHook(() => useFold(undefined)).result.current[0]).toBe(false);
  });
});
