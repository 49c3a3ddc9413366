// The part of the bridge that the notices engine may use.
import type { NoticePort } from "../notices/noticePort.ts";
import type { Bridge } from "./bridge.ts";

export const noticePortOf = (bridge: Bridge): NoticePort => ({
  setup: (categories) => bridge.invoke("notice_setup", { categories }),
  post: (notice) => bridge.invoke("notice_post", { notice }),
  withdraw: (ids) => bridge.invoke("notice_withdraw", { ids }),
  onPress: (handler) => bridge.on("korvi://notice", handler),
});
