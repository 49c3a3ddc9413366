// The part of the bridge that the notices engine may use.
import type { Category, Notice, NoticePress } from "../lib/notices.ts";

export interface NoticePort {
  /** Answers the permission: "granted" lets notices through. */
  setup(categories: Category[]): Promise<string>;
  post(notice: Notice): Promise<unknown>;
  withdraw(ids: string[]): Promise<unknown>;
  /** Resolves to the function that ends the subscription. */
  onPress(handler: (press: NoticePress) => void): Promise<() => void>;
}
