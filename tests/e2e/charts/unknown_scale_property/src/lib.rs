#[derive(KestrionAvroDecode)]
pub struct Row {
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(domain = 1)]
    pub value: f64,
}
