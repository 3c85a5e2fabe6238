#[derive(KestrionAvroDecode)]
pub struct Row {
    #[kestrion_chart_channel(x)]
    /// #[kestrion_chart_channel(y)]
    pub time: u32,
}
