#[derive(KestrionAvroDecode)]
pub struct Row {
    #[kestrion_chart_channel(x, "colour")]
    pub time: u32,
}
